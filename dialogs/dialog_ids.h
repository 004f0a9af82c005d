#pragma once

// The game's dialogs: each template in resources/templates is registered under
// its id, and each dialog class is built from it.
enum TDialogId : int {
    IDD_NEWGAME = 1001,
    IDD_OPTIONS = 1002,
    IDD_PLAYERKEY = 1003,
    IDD_HIGHSCORES = 1004,
    IDD_WINNERS = 1005,
    IDD_ABOUTLUMO = 1006,
    IDD_ABOUTTEAM = 1007,
    IDD_SPLASH = 1009,
    IDD_LANGUAGE = 1010,
    IDD_HOSTGAME = 1011,
    IDD_JOINGAME = 1012,
};
