#pragma once

// The controls of the game's dialogs, by dialog: the templates in
// resources/templates give each control its id, and the dialog classes find
// their controls by it. Ids are unique within a dialog only. A name for the
// first of a run of controls stands for the whole run, counted up from it.
enum TControlId : int {
    // New game
    IDC_NEWGAME_SIZES = 101,
    IDC_NEWGAME_COMPUTERS = 103,
    IDC_NEWGAME_HUMANS = 104,
    IDC_NEWGAME_LEVELNAME = 15009,
    IDC_NEWGAME_LABELS = 15032,        // board, humans, computers, level: to 15035
    IDC_NEWGAME_START = 20001,

    // Options
    IDC_OPTIONS_SHOWSPLASH = 5001,
    IDC_OPTIONS_PLAYSOUNDS = 5002,
    IDC_OPTIONS_SHOWCELLS = 5003,
    IDC_OPTIONS_MAGNETMOUSE = 5004,
    IDC_OPTIONS_LANGUAGELINE = 15032,
    IDC_OPTIONS_RULE = 15036,          // the etched line under the language
    IDC_OPTIONS_SAVE = 20003,
    IDC_OPTIONS_OK = 20004,            // not IDOK: Enter on a check box closes without applying
    IDC_OPTIONS_CANCEL = 20005,
    IDC_OPTIONS_LANGUAGE = 20017,

    // Player keys
    IDC_KEYS_CAPTURE = 106,
    IDC_KEYS_FIELDS = 15010,           // row r (1 to 4), key j (0 to 4): + 5 (r - 1) + j
    IDC_KEYS_TITLE = 15036,
    IDC_KEYS_HELP = 15037,
    IDC_KEYS_ROWS = 20008,             // rows 1 to 4: to 20011
    IDC_KEYS_OK = 20012,
    IDC_KEYS_CANCEL = 20013,

    // High scores
    IDC_SCORES_COLUMNS = 15002,        // six columns: to 15007
    IDC_SCORES_TITLE = 15038,
    IDC_SCORES_HEADINGS = 15039,       // four headings: to 15042

    // Winners
    IDC_WINNERS_SENTENCE = 15001,
    IDC_WINNERS_HEADING = 15043,
    IDC_WINNERS_NAME = 105,

    // About the game
    IDC_ABOUTLUMO_TITLE = 15044,
    IDC_ABOUTLUMO_BLOCKS = 15045,      // two blocks: to 15046
    IDC_ABOUTLUMO_CLOSE = 20006,

    // About the team
    IDC_ABOUTTEAM_TITLE = 15049,
    IDC_ABOUTTEAM_SUBTITLE = 15050,
    IDC_ABOUTTEAM_BLOCKS = 15051,      // three blocks: to 15053
    IDC_ABOUTTEAM_CLOSE = 20007,

    // Splash
    IDC_SPLASH_LINE = 15057,

    // Language
    IDC_LANGUAGE_ENGLISH = 20014,
    IDC_LANGUAGE_FRENCH = 20015,
    IDC_LANGUAGE_JAPANESE = 20016,

    // Host a network game
    IDC_HOST_KEYBOARD = 107,
    IDC_HOST_COMPUTERS = 108,
    IDC_HOST_GUESTS = 109,
    IDC_HOST_PORT = 110,
    IDC_HOST_LINK = 111,
    IDC_HOST_TITLE = 15060,
    IDC_HOST_LABELS = 15061,           // keyboard, computers, guests, port, link, joined: to 15066
    IDC_HOST_GUESTLIST = 15067,
    IDC_HOST_STATUS = 15068,
    IDC_HOST_COPY = 20018,
    IDC_HOST_START = 20019,            // IDOK opens the game

    // Join a network game
    IDC_JOIN_LINK = 112,
    IDC_JOIN_FOUND = 113,
    IDC_JOIN_SEATS = 114,
    IDC_JOIN_TITLE = 15070,
    IDC_JOIN_LABELS = 15071,           // link, games found, keyboard: to 15073
    IDC_JOIN_STATUS = 15074,           // IDOK joins
};
