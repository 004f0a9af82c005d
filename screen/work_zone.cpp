#include "screen/work_zone.h"

#include <cstdarg>
#include <vector>

#include "ai/ia.h"
#include "app/command_ids.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "app/utf8_cut.h"
#include "board/game_area.h"
#include "platform/decorated_frame.h"
#include "platform/menu.h"
#include "rules/dispatcher.h"

// Rows 1 and 2 share the letter block, row 3 the right-hand punctuation, row 4 the
// numeric pad, so four people can sit at one keyboard without bumping hands.
const int32_t TWorkZone::DefaultKeys[KeyRows][KeyColumns] = {
    {'Z', 'D', 'X', 'Q', 'S'},
    {'Y', 'J', 'N', 'G', 'H'},
    {'P', VK_OEM_3, VK_OEM_PLUS, 'L', 'M'},
    {VK_NUMPAD8, VK_NUMPAD6, VK_NUMPAD2, VK_NUMPAD4, VK_NUMPAD5},
};

const TResponseTable<TWorkZone> TWorkZone::Responses{
    {WM_GETDLGCODE, &TWorkZone::EvGetDlgCode},
    {WM_KEYDOWN, &TWorkZone::EvKeyDown},
};

TWorkZone::TWorkZone(TLumoApplic* app)
    : TWindow(nullptr, nullptr), App(app), TraceFile(nullptr), GameArea(nullptr), Dispatcher(nullptr),
      MenuBar(nullptr), GameMenu(nullptr), HelpMenu(nullptr), Players{}
{
    Responds(Responses);
    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyColumns; ++c)
            PlayerKeys[r][c] = DefaultKeys[r][c];
    GameArea = new TGameArea(this);
    Dispatcher = new TDispatcher(this, GameArea);
}

TWorkZone::~TWorkZone()
{
    // The computer players first: they read the board and the turn controller.
    for (TIA*& player : Players) {
        delete player;
        player = nullptr;
    }
    delete Dispatcher;
    Dispatcher = nullptr;
    delete GameArea;
    GameArea = nullptr;
    // A menu that goes takes itself off the frame that shows it.
    delete MenuBar;
    delete GameMenu;
    delete HelpMenu;
}

void TWorkZone::SetupWindow()
{
    TWindow::SetupWindow();
    BuildMenu();
    // The board first: the panel is placed and sized from its rows and columns.
    if (!GameArea->IsWindow())
        GameArea->Create();
    if (!Dispatcher->IsWindow())
        Dispatcher->Create();
}

TIA* TWorkZone::GetPlayer(int seat) const
{
    return seat >= 1 && seat <= 4 ? Players[seat - 1] : nullptr;
}

void TWorkZone::SetPlayer(int seat, TIA* player)
{
    if (seat >= 1 && seat <= 4)
        Players[seat - 1] = player;
}

void TWorkZone::BuildMenu()
{
    TDecoratedFrame* frame = App ? App->Frame : nullptr;
    if (MenuBar) {
        delete MenuBar;
        delete GameMenu;
        delete HelpMenu;
    }
    MenuBar = new TMenu;
    GameMenu = new TMenu;
    HelpMenu = new TMenu;

    GameMenu->AppendMenu(MF_STRING, CM_NEWGAME, TextTable::Text(TXT_MENU_NEWGAME));
    GameMenu->AppendMenu(MF_STRING, CM_PLAYERKEYS, TextTable::Text(TXT_MENU_PLAYERKEYS));
    GameMenu->AppendMenu(MF_STRING, CM_STARTGAME, TextTable::Text(TXT_MENU_START));
    GameMenu->AppendMenu(MF_STRING, CM_HIGHSCORES, TextTable::Text(TXT_MENU_HIGHSCORES));
    GameMenu->AppendMenu(MF_SEPARATOR);
    GameMenu->AppendMenu(MF_STRING, CM_OPTIONS, TextTable::Text(TXT_MENU_OPTIONS));
    GameMenu->AppendMenu(MF_SEPARATOR);
    GameMenu->AppendMenu(MF_STRING, CM_QUIT, TextTable::Text(TXT_MENU_QUIT));

    HelpMenu->AppendMenu(MF_STRING, CM_HELPCONTENTS, TextTable::Text(TXT_MENU_CONTENTS));
    HelpMenu->AppendMenu(MF_STRING, CM_HELPTOPIC, TextTable::Text(TXT_MENU_HOWTOPLAY));
    HelpMenu->AppendMenu(MF_SEPARATOR);
    HelpMenu->AppendMenu(MF_STRING, CM_ABOUTLUMO, TextTable::Text(TXT_MENU_ABOUTLUMO));
    HelpMenu->AppendMenu(MF_STRING, CM_ABOUTTEAM, TextTable::Text(TXT_MENU_ABOUTTEAM));
    if (frame)
        frame->SetCaption(TextTable::Text(TXT_MENU_CAPTION));

    MenuBar->AppendMenu(MF_POPUP, *GameMenu, TextTable::Text(TXT_MENU_GAME));
    MenuBar->AppendMenu(MF_POPUP, *HelpMenu, TextTable::Text(TXT_MENU_HELP));
    if (frame)
        frame->SetMenu(MenuBar);
}

UINT TWorkZone::EvGetDlgCode()
{
    // Arrows, Tab and letters are players' keys here, not dialog navigation.
    return DLGC_WANTALLKEYS;
}

void TWorkZone::EvKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_F1)) {
        if (App)
            App->CmHelpContents();
        return;
    }
    // Only the person to move steers: the row of keys is theirs by the order of
    // the person seats, whatever their seat numbers.
    // Virtual-key codes run 1 to 254; anything else, like the -1 of an action left
    // without a key, is no key at all.
    if (key < 1 || key > 254)
        return;
    const int row = Dispatcher->PersonOrdinal();
    if (row < 1 || row > KeyRows)
        return;
    for (int action = 0; action < KeyColumns; ++action) {
        if (static_cast<int32_t>(key) == PlayerKeys[row - 1][action]) {
            GameArea->KeyAction(action);
            return;
        }
    }
}

void TWorkZone::TraceReset()
{
    TraceFile = std::fopen("Trace.log", "w+");
    if (TraceFile)
        std::fclose(TraceFile);
    TraceFile = nullptr;
}

void TWorkZone::FormatTrace(char* text, std::size_t size, const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    std::va_list again;
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    if (length < 0) {
        text[0] = '\0';
        va_end(again);
        return;
    }
    // Formatted in full first, so that the cut can fall on a character boundary.
    std::vector<char> full(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(full.data(), full.size(), format, again);
    va_end(again);
    const std::size_t keep = Utf8CutLength(full.data(), static_cast<std::size_t>(length), size - 1);
    for (std::size_t i = 0; i < keep; ++i)
        text[i] = full[i];
    text[keep] = '\0';
}

void TWorkZone::WriteTrace(const char* text)
{
    TraceFile = std::fopen("Trace.log", "a");
    if (!TraceFile)
        return;
    std::fputs(text, TraceFile);
    std::fclose(TraceFile);
    TraceFile = nullptr;
}
