// The menu commands of TLumoApplic. Every dialog is built afresh for one
// use, run modally over the main window and deleted as soon as it closes.

#include <cstdio>

#include "app/command_ids.h"
#include "app/languages.h"
#include "app/lumo_applic.h"
#include "dialogs/about_lumo.h"
#include "dialogs/about_team.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/new_game.h"
#include "dialogs/options.h"
#include "dialogs/player_key.h"
#include "platform/decorated_frame.h"
#include "platform/help_viewer.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"

// Maps each menu command to the method that answers it; the constructor hands this table to
// Responds. Handlers either open a dialog or pass the request on to the work zone, its dispatcher
// or the help viewer. Dialogs get the application as their first argument, and the set-up and key
// accessors here forward to the work zone, which holds those values, so no second copy has to be
// kept in step. InitMainWindow must have set Frame and WorkZone first, since the handlers use them
// unchecked.
const TResponseTable<TLumoApplic> TLumoApplic::Responses{
    OnCommand(CM_NEWGAME, &TLumoApplic::CmNewGame),
    OnCommand(CM_PLAYERKEYS, &TLumoApplic::CmPlayerKeys),
    OnCommand(CM_STARTGAME, &TLumoApplic::CmStartGame),
    OnCommand(CM_HIGHSCORES, &TLumoApplic::CmHighScores),
    OnCommand(CM_OPTIONS, &TLumoApplic::CmOptions),
    OnCommand(CM_QUIT, &TLumoApplic::CmQuit),
    OnCommand(CM_HELPCONTENTS, &TLumoApplic::CmHelpContents),
    OnCommand(CM_HELPTOPIC, &TLumoApplic::CmHelpTopic),
    OnCommand(CM_ABOUTTEAM, &TLumoApplic::CmAboutTeam),
    OnCommand(CM_ABOUTLUMO, &TLumoApplic::CmAboutLumo),
    OnCommand(CM_HOSTGAME, &TLumoApplic::CmHostGame),
    OnCommand(CM_JOINGAME, &TLumoApplic::CmJoinGame),
    OnCommand(CM_LEAVEGAME, &TLumoApplic::CmLeaveGame),
};

void TLumoApplic::CmNewGame()
{
    // Asked before the dialog is built, so a refusal leaves nothing to delete.
    if (!LocalGameAllowed())
        return;
    TNewGame* dialog = new TNewGame(this, Frame, IDD_NEWGAME);
    dialog->Execute();
    delete dialog;
}

void TLumoApplic::CmPlayerKeys()
{
    PlayerKeyDialog = new TPlayerKey(this, Frame, IDD_PLAYERKEY);
    PlayerKeyDialog->Execute();
    delete PlayerKeyDialog;
    // The member outlives the dialog, so it is cleared to keep a later reader from following a
    // deleted pointer.
    PlayerKeyDialog = nullptr;
}

TGameSetup TLumoApplic::GameSetup() const
{
    return WorkZone->Setup();
}

void TLumoApplic::ChangeGameSetup(const TGameSetup& setup)
{
    WorkZone->ChangeSetup(setup);
}

int TLumoApplic::PlayerKey(int row, int column) const
{
    // Neither index is checked: row and column must lie within PlayerKeys.
    return WorkZone->PlayerKeys[row][column];
}

void TLumoApplic::SetPlayerKey(int row, int column, int key)
{
    WorkZone->PlayerKeys[row][column] = key;
}

void TLumoApplic::CmStartGame()
{
    WorkZone->Dispatcher->AskNewGame();
}

void TLumoApplic::CmHighScores()
{
    ShowHighScores();
}

void TLumoApplic::CmOptions()
{
    TOptions* dialog = new TOptions(this, Frame, IDD_OPTIONS);
    dialog->Execute();
    delete dialog;
}

// Ends the run at once, mid-game or not; nothing is saved at the end.
void TLumoApplic::CmQuit()
{
    Frame->Destroy();
}

std::string TLumoApplic::HelpFileName() const
{
    // A number without a row falls back to English: 2 gives the French file, 5 the English one.
    return LanguageInfo(Language).HelpFile;
}

void TLumoApplic::CmHelpContents()
{
    // The temporary string lives until the full call ends, so its c_str() stays valid throughout
    // WinHelp.
    WinHelp(Frame, HelpFileName().c_str(), HELP_FINDER, 0);
}

void TLumoApplic::CmHelpTopic()
{
    // With HELP_CONTEXT the last argument is the topic number; HELP_FINDER needs none.
    WinHelp(Frame, HelpFileName().c_str(), HELP_CONTEXT, 1);
}

void TLumoApplic::CmAboutTeam()
{
    TAboutTeam* dialog = new TAboutTeam(this, Frame, IDD_ABOUTTEAM);
    dialog->Execute();
    delete dialog;
}

void TLumoApplic::CmAboutLumo()
{
    TAboutLumo* dialog = new TAboutLumo(this, Frame, IDD_ABOUTLUMO);
    dialog->Execute();
    delete dialog;
}
