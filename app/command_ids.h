#pragma once

// The menu commands. TWorkZone puts them in the menu; TLumoApplic answers them,
// since the frame hands a command that no window takes on to the application.
enum TCommandId : int {
    CM_NEWGAME = 50001,
    CM_PLAYERKEYS = 50003,
    CM_STARTGAME = 50004,
    CM_HIGHSCORES = 50005,
    CM_OPTIONS = 50006,
    CM_QUIT = 50007,
    CM_HELPCONTENTS = 50009,
    CM_HELPTOPIC = 50010,   // help topic 1, how to play
    CM_ABOUTTEAM = 50012,
    CM_ABOUTLUMO = 50013,
    CM_HOSTGAME = 50014,    // network play, after the Game menu's other items
    CM_JOINGAME = 50015,
    CM_LEAVEGAME = 50016,
};
