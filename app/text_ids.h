#pragma once

// The entries of the text table that the program shows, by where they show.
// The numbers are the record numbers of the language files (resources/lang).
// A name for the first of a run of texts stands for the whole run, counted up
// from it.
enum TTextId : int {
    // Main window caption: at start-up, then once the menu is built
    TXT_CAPTION = 0,
    TXT_MENU_CAPTION = 1,

    // Menus
    TXT_MENU_NEWGAME = 2,
    TXT_MENU_PLAYERKEYS = 3,
    TXT_MENU_START = 4,
    TXT_MENU_HIGHSCORES = 5,
    TXT_MENU_OPTIONS = 6,
    TXT_MENU_QUIT = 7,
    TXT_MENU_CONTENTS = 8,
    TXT_MENU_HOWTOPLAY = 9,
    TXT_MENU_ABOUTTEAM = 11,
    TXT_MENU_ABOUTLUMO = 12,
    TXT_MENU_GAME = 13,
    TXT_MENU_HELP = 14,

    // Computer levels 1 to 3
    TXT_LEVELS = 15,

    // Player keys: the capture prompt and its messages
    TXT_KEYS_STILL_CAPTURING = 18,
    TXT_PROMPT_PLAYER = 19,
    TXT_PROMPT_KEYFOR = 20,
    TXT_PROMPT_KEYNAMES = 21,          // north, east, south, west, choose: to 25
    TXT_PROMPT_JA_KEYNAMES = 20,       // Japanese puts the key name first (to 24)...
    TXT_PROMPT_JA_END = 25,            // ...and ends with this
    TXT_KEYS_MISSING = 26,
    TXT_KEYS_STILL_CAPTURING_CAPTION = 128,

    // Error messages
    TXT_SCOREFILE_FAILED = 27,
    TXT_SCOREFILE_CONSEQUENCE = 28,
    TXT_ERROR_CAPTION = 29,
    TXT_SETTINGS_FAILED = 48,
    TXT_SETTINGS_ADVICE = 49,

    // Winners: the result sentence
    TXT_SEAT_COLOURS = 50,             // seats 1 to 4: to 53
    TXT_RESULT_WINS = 54,
    TXT_RESULT_IN = 55,
    TXT_RESULT_HOURS = 56,
    TXT_RESULT_MINUTES = 57,
    TXT_RESULT_SECONDS = 58,
    TXT_RESULT_ATLEVEL = 59,

    // New game
    TXT_NEWGAME_LABELS = 60,           // board, humans, computers, level: to 63
    TXT_NEWGAME_APPLY = 64,
    TXT_CANCEL = 65,

    // Options
    TXT_OPTIONS_SHOWSPLASH = 66,
    TXT_OPTIONS_PLAYSOUNDS = 67,
    TXT_OPTIONS_SHOWCELLS = 68,
    TXT_OPTIONS_MAGNETMOUSE = 69,
    TXT_OPTIONS_SAVE = 70,
    TXT_OPTIONS_LANGUAGE = 122,
    TXT_LANGUAGE_ENGLISH = 123,
    TXT_LANGUAGE_FRENCH = 124,
    TXT_LANGUAGE_JAPANESE = 126,
    TXT_OPTIONS_CHANGE = 127,

    // Player keys
    TXT_KEYS_TITLE = 71,
    TXT_KEYS_HELP = 72,                // four lines: to 75
    TXT_KEYS_OK = 76,
    TXT_KEYS_ROWS = 77,                // P1 to P4: to 80

    // High scores
    TXT_SCORES_TITLE = 81,
    TXT_SCORES_HEADINGS = 82,          // name, level, time, score: to 85

    // Winners
    TXT_WINNERS_HEADING = 86,          // three lines: to 88

    // About the game
    TXT_ABOUTLUMO_TITLE = 89,
    TXT_ABOUTLUMO_NAME = 90,
    TXT_ABOUTLUMO_TAGLINE = 91,
    TXT_ABOUTLUMO_VERSION = 92,
    TXT_ABOUTLUMO_MAKER = 93,
    TXT_ABOUTLUMO_RULES = 94,          // six lines: to 99
    TXT_ABOUTLUMO_CLOSE = 104,

    // About the team
    TXT_ABOUTTEAM_TITLE = 105,
    TXT_ABOUTTEAM_SUBTITLE = 106,
    TXT_ABOUTTEAM_BLOCKS = 107,        // three blocks of three lines: to 115
    TXT_ABOUTTEAM_CLOSE = 116,

    // Splash
    TXT_SPLASH_LINE = 121,

    // Network play: the menu
    TXT_MENU_HOSTGAME = 129,
    TXT_MENU_JOINGAME = 130,
    TXT_MENU_LEAVEGAME = 131,

    // Network play: the host and join dialogs (computer players: TXT_NEWGAME_LABELS + 2)
    TXT_HOST_TITLE = 132,
    TXT_JOIN_TITLE = 133,
    TXT_NET_KEYBOARD = 134,
    TXT_NET_OTHERMACHINES = 135,
    TXT_HOST_PORT = 136,
    TXT_HOST_OPEN = 137,
    TXT_NET_LINK = 138,
    TXT_JOIN_LINK = 10,
    TXT_HOST_COPY = 139,
    TXT_HOST_JOINED = 140,
    TXT_REMOTE_STATES = 141,           // here, free, connection lost, gave up: to 144
    TXT_HOST_START = 145,
    TXT_JOIN_FOUND = 146,
    TXT_JOIN_NONEFOUND = 46,
    TXT_JOIN_CHOOSEFOUND = 117,        // the list's first line above the games found
    TXT_JOIN_JOIN = 147,
    TXT_JOIN_CONNECTING = 148,
    TXT_HOST_COPIED = 149,
    TXT_NET_SEPARATOR = 47,            // between a seat's name and its state

    // Network play: messages and the window caption
    TXT_NET_CAPTION = 30,
    TXT_NET_WRONGLINK = 31,
    TXT_NET_UNREACHABLE = 32,
    TXT_NET_HOSTGONE = 33,
    TXT_NET_WAITINGFORPLAYERS = 34,
    TXT_NET_SEATGAVEUP = 35,           // after a seat's name
    TXT_NET_VERSION = 36,
    TXT_NET_DIGEST = 37,
    TXT_NET_PORTTAKEN = 38,
    TXT_NET_FULL = 39,
    TXT_NET_SEATSLOST = 40,            // a guest back too late: its seats were given up
    TXT_NET_RECONNECTING = 41,
    TXT_NET_SEATDROPPED = 42,          // after a seat's name
    TXT_NET_HOSTSTARTS = 43,
    TXT_NET_SEATCOUNTS = 44,
    TXT_NET_WAITINGFORHOST = 45,
};
