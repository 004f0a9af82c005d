#include "board/game_area.h"

#include "app/lumo_applic.h"
#include "board/board.h"
#include "board/board_sizes.h"
#include "board/cell_pos.h"
#include "board/choice.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "platform/bitmap.h"
#include "platform/decorated_frame.h"
#include "platform/memory_dc.h"
#include "platform/system_metrics.h"
#include "rules/dispatcher.h"
#include "screen/dispatch_sheet_regions.h"
#include "screen/game_area_sheet_regions.h"
#include "screen/work_zone.h"

namespace {
using DispatchSheet::PanelWidth;
using GameAreaSheet::CellSize;
// The back buffer holds the largest board.
constexpr int BackBufferWidth = MaxColumns * CellSize;
constexpr int BackBufferHeight = MaxRows * CellSize;
}  // namespace

const TResponseTable<TGameArea> TGameArea::Responses{
    {WM_LBUTTONDOWN, &TGameArea::EvLButtonDown},
    {WM_MOUSEMOVE, &TGameArea::EvMouseMove},
};

TGameArea::TGameArea(TWorkZone* parent)
    : TWindow(parent, nullptr), WorkZone(parent), Columns(7), Rows(5), FirstCell(nullptr), CursorCell(nullptr),
      PlayerCursor{}, FirstPos(nullptr), Pictures(nullptr), BackBuffer(nullptr), HumanPlayers(1),
      ComputerPlayers(1), Dispatcher(nullptr), CurrentPlayer(0), BackBufferBitmap(nullptr), Board(nullptr),
      BoardGeneration(0)
{
    Responds(Responses);
    Attr.Style |= WS_DLGFRAME;
    Pictures = new TBitmap(GetModule(), "IDBMP_GAMEAREA_PICTURES");
    SoundSet = FindResource("IDWAV_LUMOSET");
    SoundDel = FindResource("IDWAV_LUMODEL");
    SoundOwnerSet = FindResource("IDWAV_LUMOOWNERSET");
    SetCursor(GetModule(), "IDCUR_LUMOCURSOR");
}

TGameArea::~TGameArea()
{
    FreeBoard();
    delete Pictures;
    delete BackBuffer;
    delete BackBufferBitmap;
}

void TGameArea::SetupWindow()
{
    TWindow::SetupWindow();
    BackBufferBitmap = new TBitmap(BackBufferWidth, BackBufferHeight);
    BackBuffer = new TMemoryDC;
    BackBuffer->SelectObject(*BackBufferBitmap);
    BuildBoard();
}

bool TGameArea::IsJunction(int x, int y) const
{
    return TBoard::IsJunction(Rows, Columns, x, y);
}

void TGameArea::StartCorner(int seat, int& column, int& row) const
{
    const bool twoSeats = HumanPlayers + ComputerPlayers == 2;
    switch (seat) {
    case 1: column = Columns; row = 1; break;
    case 2: column = twoSeats ? 1 : Columns; row = Rows; break;
    case 3: column = 1; row = Rows; break;
    default: column = 1; row = 1; break;
    }
}

void TGameArea::BuildBoard()
{
    // The main window takes the board, the panel and its frames, centred on
    // the screen (a window larger than the screen starts off its top left).
    const int width = 4 * GetSystemMetrics(SM_CXFRAME) + Columns * CellSize + PanelWidth;
    const int height = 3 * GetSystemMetrics(SM_CYFRAME) + Rows * CellSize + GetSystemMetrics(SM_CYCAPTION) +
                       GetSystemMetrics(SM_CYMENU);
    if (WorkZone && WorkZone->App && WorkZone->App->Frame) {
        const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        WorkZone->App->Frame->SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The 3-pixel frame on each side leaves exactly the board as client area.
    MoveWindow(0, 0, Columns * CellSize + 6, Rows * CellSize + 6);

    FreeBoard();
    Board = new TBoard(Rows, Columns);
    FirstCell = Board->FirstCell();
    FirstPos = Board->FirstPos();
    for (TLumoCell*& cursor : PlayerCursor)
        cursor = nullptr;
    for (TCellPos* pos = FirstPos; pos; pos = pos->Next)
        DrawCellBackground(pos);

    // Choices still queued for the old board must not reach its deleted
    // cells; the turn controller takes this notice as the line after which
    // choices are for the new board. Before the controller's window exists
    // nothing can be queued for it, and its set-up takes the generation.
    ++BoardGeneration;
    if (Dispatcher && Dispatcher->IsWindow())
        Dispatcher->PostMessage(UM_BOARDREBUILT, BoardGeneration, 0);
}

void TGameArea::FreeBoard()
{
    delete Board;
    Board = nullptr;
    CursorCell = nullptr;
    FirstCell = nullptr;
    FirstPos = nullptr;
}

TCellPos* TGameArea::PosAt(int column, int row) const
{
    return Board->CellAt(column, row)->Pos;
}

void TGameArea::SetCellSlots(TLumoCell* cell, int value, int count)
{
    ShowStep(TBoard::SetCellSlots(*cell, value, count));
}

void TGameArea::ClearVisited()
{
    if (Board)
        Board->ClearVisited();
}
