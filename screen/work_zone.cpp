#include "screen/work_zone.h"

#include <cstdarg>

#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "board/cell_size.h"
#include "board/game_area.h"
#include "platform/decorated_frame.h"
#include "platform/menu.h"
#include "platform/system_metrics.h"
#include "rules/dispatcher.h"
#include "screen/dispatch_sheet_regions.h"
#include "screen/game_menu.h"
#include "screen/seat_maker.h"
#include "screen/trace_log.h"

const TResponseTable<TWorkZone> TWorkZone::Responses{
    {WM_GETDLGCODE, &TWorkZone::EvGetDlgCode},
    {WM_KEYDOWN, &TWorkZone::EvKeyDown},
};

TWorkZone::TWorkZone(TLumoApplic* app)
    : TWindow(nullptr, nullptr), App(app), TraceFile(nullptr), GameArea(nullptr), Dispatcher(nullptr),
      MenuBar(nullptr), GameMenu(nullptr), HelpMenu(nullptr)
{
    Responds(Responses);
    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyColumns; ++c)
            PlayerKeys[r][c] = DefaultSeatKeys[r][c];
    GameArea = new TGameArea(this);
    GameArea->FitMainWindow = [this] { FitToBoard(); };
    Dispatcher = new TDispatcher(this, GameArea);
    Dispatcher->MakeSeat = [this](int seat, TSeatKind kind, int level) {
        return MakeSeatPlayer(*this, seat, kind, level);
    };
    Dispatcher->OnResult = [this](const TGameResult& result) {
        if (App)
            App->RecordResult(std::span<const unsigned char>(result.SeatFlags, result.SeatCount), result.Level,
                              result.TimeCode, result.Best);
    };
}

TWorkZone::~TWorkZone()
{
    // The seats' players first: they read the board and the turn controller.
    Dispatcher->Players.Clear();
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
    if (App)
        App->MainWindowReady();
}

TSeatPlayer* TWorkZone::GetPlayer(int seat) const
{
    return &Dispatcher->Players.Get(seat);
}

void TWorkZone::SetPlayer(int seat, TSeatPlayer* player)
{
    Dispatcher->Players.Set(seat, std::unique_ptr<TSeatPlayer>(player));
}

bool TWorkZone::Setting(TSetting setting) const
{
    if (!App)
        return false;
    switch (setting) {
    case PlaySounds: return App->PlaySounds;
    case ShowCells: return App->ShowCells;
    case MagnetMouse: return App->MagnetMouse;
    }
    return false;
}

TGameSetup TWorkZone::Setup() const
{
    return {GameArea->Rows, GameArea->Columns, GameArea->HumanPlayers, GameArea->ComputerPlayers, Dispatcher->Level};
}

void TWorkZone::ChangeSetup(const TGameSetup& setup)
{
    GameArea->Rows = setup.Rows;
    GameArea->Columns = setup.Columns;
    GameArea->HumanPlayers = setup.HumanPlayers;
    GameArea->ComputerPlayers = setup.ComputerPlayers;
    GameArea->BuildBoard();
    Dispatcher->Level = setup.Level;
    Dispatcher->ResetPanel();
}

void TWorkZone::FitToBoard()
{
    // A window larger than the screen starts off its top left.
    const int width = 4 * GetSystemMetrics(SM_CXFRAME) + GameArea->Columns * CellSize + DispatchSheet::PanelWidth;
    const int height = 3 * GetSystemMetrics(SM_CYFRAME) + GameArea->Rows * CellSize + GetSystemMetrics(SM_CYCAPTION) +
                       GetSystemMetrics(SM_CYMENU);
    if (App && App->Frame) {
        const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        App->Frame->SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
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
    FillGameMenus(*MenuBar, *GameMenu, *HelpMenu);
    if (frame) {
        frame->SetCaption(TextTable::Text(TXT_MENU_CAPTION));
        frame->SetMenu(MenuBar);
    }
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
    // A key pressed while another turn was on screen was meant for that turn.
    if (!Dispatcher->IsTurnOnScreen())
        return;
    // Only the person to move steers: the row of keys is theirs by the order of
    // the person seats, whatever their seat numbers.
    const int action = SeatKeyAction(PlayerKeys, Dispatcher->PersonOrdinal(), key);
    if (action != -1)
        GameArea->KeyAction(action);
}

void TWorkZone::TraceReset()
{
    TraceLog::Reset(TraceFile);
}

void TWorkZone::Trace(const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    TraceLog::Append(TraceFile, format, values);
    va_end(values);
}
