#pragma once

#include "platform/dialog_template.h"

// The layouts of the game's dialogs, in dialog units of their font, with the
// ids, kinds, styles and fixed texts their dialog classes rely on. Texts that
// come from the language file are left empty here and set by the dialogs.
TDialogTemplate NewGameTemplate();      // TNewGame
TDialogTemplate OptionsTemplate();      // TOptions
TDialogTemplate PlayerKeyTemplate();    // TPlayerKey
TDialogTemplate HighScoresTemplate();   // THighScores
TDialogTemplate WinnersTemplate();      // TWinners
TDialogTemplate AboutLumoTemplate();    // TAboutLumo
TDialogTemplate AboutTeamTemplate();    // TAboutTeam
TDialogTemplate SplashTemplate();       // TSplash
TDialogTemplate LanguageTemplate();     // TLanguage
TDialogTemplate HostGameTemplate();     // THostGame
TDialogTemplate JoinGameTemplate();     // TJoinGame

// Registers all of the above under their ids. The program calls it once at
// start-up, before the first dialog; calling it again changes nothing.
void RegisterGameDialogTemplates();
