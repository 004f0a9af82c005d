#pragma once

#include "platform/dialog_template.h"

// The layouts of the game's dialogs, in dialog units of their font, with the
// ids, kinds, styles and fixed texts their dialog classes rely on. Texts that
// come from the language file are left empty here and set by the dialogs.
TDialogTemplate NewGameTemplate();      // 1001, TNewGame
TDialogTemplate OptionsTemplate();      // 1002, TOptions
TDialogTemplate PlayerKeyTemplate();    // 1003, TPlayerKey
TDialogTemplate HighScoresTemplate();   // 1004, THighScores
TDialogTemplate WinnersTemplate();      // 1005, TWinners
TDialogTemplate AboutLumoTemplate();    // 1006, TAboutLumo
TDialogTemplate AboutTeamTemplate();    // 1007, TAboutTeam
TDialogTemplate SplashTemplate();       // 1009, TSplash
TDialogTemplate LanguageTemplate();     // 1010, TLanguage

// Registers all of the above under their ids. The program calls it once at
// start-up, before the first dialog; calling it again changes nothing.
void RegisterGameDialogTemplates();
