#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/languages.h"
#include "platform/application.h"
#include "rules/game_setup.h"

class TDecoratedFrame;
class TNetPlay;
class TWorkZone;
class TPlayerKey;
class TWinners;

// The application object: lives for the whole run, builds the main window and
// everything that must happen before it shows (language, texts, settings,
// splash, high-score file), holds the settings, and answers the menu.
//
// The menu commands (app/command_ids.h) are answered here, in TLumoApplic's response
// table, not in TWorkZone's: the frame hands a command that no window takes
// on to the application. TWorkZone's F1 key calls CmHelpContents directly.
class TLumoApplic : public TApplication {
public:
    TLumoApplic();
    ~TLumoApplic() override;

    TDecoratedFrame* Frame = nullptr;       // the main window
    TWorkZone* WorkZone = nullptr;          // the frame's client window
    TPlayerKey* PlayerKeyDialog = nullptr;  // while CM_PLAYERKEYS runs it
    // The settings of app/settings_table.h, their defaults set by the constructor.
    bool ShowSplash;                        // setting "Show splash"
    bool PlaySounds;                        // setting "Play sounds"
    bool ShowCells;                         // setting "Show cells"
    bool MagnetMouse;                       // setting "Magnet mouse"
    int32_t Language;                       // a number of app/languages.h once settled
    int32_t SavedLanguage;                  // what the next write of "Language" stores
    TWinners* WinnersDialog = nullptr;      // while RecordResult runs it
    // An invitation link the program was started with (quorvane quorvane://...):
    // the join dialog opens with it once the main window is there.
    std::string StartLink;

    // The high-score file, relative to the current directory.
    static constexpr const char* HighScoreFile = "data001.dau";

    // Settings store. ReadSettings reads all five values; false (after its
    // message) when the key cannot be opened. SaveSettings(true) writes
    // "Show splash" and "Language" (from SavedLanguage), SaveSettings(false)
    // the three play flags, SaveAllSettings all five in one write; none of
    // them creates the key.
    bool ReadSettings();
    void SaveSettings(bool splashAndLanguage);
    void SaveAllSettings();

    // The installation's part, run by the launcher (quorvane
    // --install-settings-key), never by the game itself: makes the settings
    // key, empty, where nothing stands at its name. True when the key is
    // there afterwards, made now or before.
    static bool InstallSettingsKey();

    // End of a game: seatFlags holds one byte per seat of the game (index
    // seat - 1), non-zero for a seat whose player is recorded; level 1 to 3,
    // timeCode hours x 10000 + minutes x 100 + seconds, score the best score.
    // Runs the winners dialog per flagged seat, stores the records and shows
    // the high scores.
    void RecordResult(std::span<const unsigned char> seatFlags, int level, int timeCode, int score);

    // The high scores dialog over the main window.
    void ShowHighScores();

    // What the dialogs read and change of the game: the next game's set-up
    // (a change rebuilds the board and resets the panel), and the persons'
    // keys, row by row in the order of the person seats.
    TGameSetup GameSetup() const;
    void ChangeGameSetup(const TGameSetup& setup);
    int PlayerKey(int row, int column) const;
    void SetPlayerKey(int row, int column, int key);

    // Menu commands.
    void CmNewGame();
    void CmPlayerKeys();
    void CmStartGame();
    void CmHighScores();
    void CmOptions();
    void CmQuit();
    void CmHelpContents();  // also F1 in the work zone
    void CmHelpTopic();
    void CmAboutTeam();
    void CmAboutLumo();
    void CmHostGame();
    void CmJoinGame();
    void CmLeaveGame();

    // Network play (app/net_play.h), made the first time it is needed.
    TNetPlay* NetPlay();
    // The work zone and its windows exist: a start link opens the join dialog.
    void MainWindowReady();
    // Whether this machine may set a game of its own up now (the New game
    // dialog). In a network game it may not: a guest is told that the host
    // starts the games, and a host is shown its host dialog instead.
    bool LocalGameAllowed();

    static const TResponseTable<TLumoApplic> Responses;

protected:
    void InitMainWindow() override;

private:
    std::unique_ptr<TNetPlay> Net;
    void SetDefaultSettings();
    void WriteSettings(bool splashAndLanguage, bool gameScreen);
    void ReadLanguage();
    void MakeHighScoreFile();
    std::string HelpFileName() const;
};
