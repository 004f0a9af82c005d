// Opens one of the game's dialogs with a given language file and keeps it on
// screen for a while, so that it can be looked at (and screenshot) under a
// real X display:
//
//   dialog_gallery LANGFILE LANGUAGE DIALOG [SECONDS [VARIANT]]
//
// LANGUAGE is 1, 2 or 3; DIALOG a dialog id of dialogs/dialog_ids.h (1001 to
// 1007, 1009, 1010). VARIANT shows a state of a dialog: for the player keys, 1
// to 5 the capture prompt for key 0 to 4 of row 4, 6 the undefined-key prompt
// (TXT_KEYS_MISSING); for the winners, the seat index (0 to 3), or 4 to 7 for the same
// seats with the longest result the high-score file holds (9 h 59 min 59 s,
// 9999 points). The splash is shown as start-up shows it: created, then a
// blocking pause of SECONDS, then closed.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/high_score_table.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/about_lumo.h"
#include "dialogs/about_team.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/language.h"
#include "dialogs/new_game.h"
#include "dialogs/options.h"
#include "dialogs/player_key.h"
#include "dialogs/splash.h"
#include "dialogs/winners.h"
#include "platform/decorated_frame.h"
#include "platform/sleep.h"
#include "resources/templates/game_dialog_templates.h"
#include "screen/work_zone.h"
#include "tests/support/main_window.h"

namespace {

// Runs the dialog modally and closes it after the given time.
void ShowFor(TDialog& dialog, int seconds, const std::function<void()>& then = {})
{
    QTimer::singleShot(0, [&] {
        if (then)
            then();
    });
    QTimer::singleShot(seconds * 1000, [&] { dialog.CloseWindow(IDCANCEL); });
    dialog.Execute();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LANGFILE LANGUAGE DIALOG [SECONDS [VARIANT]]\n", argv[0]);
        return 2;
    }
    TApplication::SetArguments(argc, argv);
    const std::string langFile = std::filesystem::absolute(argv[1]).string();
    const int language = std::atoi(argv[2]);
    const int dialogId = std::atoi(argv[3]);
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 5;
    const int variant = argc > 5 ? std::atoi(argv[5]) : 0;

    // The high scores dialog reads its file from the current directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorvane_dialog_gallery";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    HighScoreTable::Create(TLumoApplic::HighScoreFile);

    if (!TextTable::LoadFile(langFile)) {
        std::fprintf(stderr, "cannot read %s\n", langFile.c_str());
        return 1;
    }
    RegisterGameDialogTemplates();

    TLumoApplic app;
    testsupport::CreateMainWindow(app, TextTable::Text(TXT_MENU_CAPTION));
    // The options dialog shows the settings as a first start leaves them.
    app.ShowCells = app.MagnetMouse = true;
    app.Language = language;
    app.SavedLanguage = language;
    TDecoratedFrame* frame = app.Frame;
    frame->Show(SW_SHOW);
    QCoreApplication::processEvents();

    switch (dialogId) {
    case IDD_NEWGAME: { TNewGame d(&app, frame, IDD_NEWGAME); ShowFor(d, seconds); break; }
    case IDD_OPTIONS: { TOptions d(&app, frame, IDD_OPTIONS); ShowFor(d, seconds); break; }
    case IDD_PLAYERKEY: {
        TPlayerKey d(&app, frame, IDD_PLAYERKEY);
        ShowFor(d, seconds, [&] {
            if (variant >= 1 && variant <= 5) {
                d.StartCapture(4, variant - 1);
            } else if (variant == 6) {
                d.StartCapture(1, 4);
                d.EvKeyCaptured('Z');   // row 1's north key goes: one key undefined
                d.CmOk();
            }
        });
        break;
    }
    case IDD_HIGHSCORES: { THighScores d(&app, frame, IDD_HIGHSCORES); ShowFor(d, seconds); break; }
    case IDD_WINNERS: {
        const bool longest = variant >= 4;
        TWinners d(&app, 3, longest ? 95959 : 845, longest ? 9999 : 1150, variant % 4, frame, IDD_WINNERS);
        ShowFor(d, seconds);
        break;
    }
    case IDD_ABOUTLUMO: { TAboutLumo d(&app, frame, IDD_ABOUTLUMO); ShowFor(d, seconds); break; }
    case IDD_ABOUTTEAM: { TAboutTeam d(&app, frame, IDD_ABOUTTEAM); ShowFor(d, seconds); break; }
    case IDD_SPLASH: {
        TSplash splash(nullptr, IDD_SPLASH);
        splash.Create();
        Sleep(static_cast<unsigned>(seconds) * 1000);
        splash.CloseWindow(IDCANCEL);
        break;
    }
    case IDD_LANGUAGE: { TLanguage d(frame, IDD_LANGUAGE); ShowFor(d, seconds); break; }
    default: std::fprintf(stderr, "no dialog %d\n", dialogId); break;
    }

    testsupport::DestroyMainWindow(app);
    return 0;
}
