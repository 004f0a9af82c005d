#include "board/game_area.h"

#include "app/lumo_applic.h"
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
      ComputerPlayers(1), Dispatcher(nullptr), CurrentPlayer(0), BackBufferBitmap(nullptr), BoardGeneration(0)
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
    const int c = Columns, r = Rows;
    const auto at = [x, y](int column, int row) { return x == column && y == row; };
    if (at(c / 2 + 1, r / 2 + 1))
        return true;
    if (at(c / 3, r / 3 + 1) || at(c - c / 3 + 1, r / 3 + 1) || at(c / 3, r - r / 3) || at(c - c / 3 + 1, r - r / 3))
        return true;
    return c > 10 &&
           (at(c / 4, r / 4 + 1) || at(c - c / 4 + 1, r / 4 + 1) || at(c / 4, r - r / 4) || at(c - c / 4 + 1, r - r / 4));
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

    FirstCell = new TLumoCell;
    FirstPos = new TCellPos(1, 1, FirstCell);
    for (TLumoCell*& cursor : PlayerCursor)
        cursor = nullptr;
    DrawCellBackground(FirstPos);

    // Row by row: each cell links to the one above and the one to its left.
    // The cell above a row's first cell is the previous row's first cell;
    // every later cell's is the eastern neighbour of the previous one's.
    TCellPos* last = FirstPos;
    TLumoCell* rowStart = FirstCell;
    for (int row = 1; row <= Rows; ++row) {
        TLumoCell* left = row == 1 ? FirstCell : nullptr;
        for (int column = row == 1 ? 2 : 1; column <= Columns; ++column) {
            TLumoCell* cell = new TLumoCell;
            TCellPos* pos = new TCellPos(column, row, cell);
            if (IsJunction(column, row))
                cell->Kind = TLumoCell::JunctionKind;
            DrawCellBackground(pos);
            last->Next = pos;
            last = pos;
            if (row > 1) {
                TLumoCell* above = left ? left->North->East : rowStart;
                cell->North = above;
                above->South = cell;
            }
            if (left) {
                cell->West = left;
                left->East = cell;
            }
            left = cell;
        }
        if (row > 1) {
            while (left->West)
                left = left->West;
            rowStart = left;
        }
    }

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
    for (TCellPos* pos = FirstPos; pos;) {
        TCellPos* next = pos->Next;
        delete pos->Cell;
        delete pos;
        pos = next;
    }
    CursorCell = nullptr;
    FirstCell = nullptr;
    FirstPos = nullptr;
}

TCellPos* TGameArea::PosAt(int column, int row) const
{
    const TLumoCell* cell = FirstCell;
    for (int i = 1; i < column; ++i)
        cell = cell->East;
    for (int i = 1; i < row; ++i)
        cell = cell->South;
    return cell->Pos;
}

void TGameArea::SetCellSlots(TLumoCell* cell, int value, int count)
{
    const bool silent = value == 0;
    if (silent)
        value = -1;

    if (value == ChoiceSetOwner) {
        PlaySound(SoundOwnerSet);
        cell->OwnerSet = 1;
    } else if (value == -1) {
        if (!silent)
            PlaySound(SoundDel);
        // From slot 3 down, clearing only lumos: empty slots are passed over.
        for (int slot = 3; slot >= 1 && count > 0; --slot) {
            if (cell->Slots[slot - 1] != -1) {
                cell->SetSlot(slot, -1);
                --count;
            }
        }
    } else {
        PlaySound(SoundSet);
        for (int slot = 1; slot <= count && slot <= 3; ++slot)
            cell->SetSlot(slot, value);
    }
    DrawSlots(cell->Pos);
}

void TGameArea::ClearVisited()
{
    for (TCellPos* pos = FirstPos; pos; pos = pos->Next)
        pos->Cell->Visited = 0;
}
