#include "board/game_area.h"

#include "board/board.h"
#include "board/cell_pos.h"
#include "board/cell_size.h"
#include "board/lumo_cell.h"
#include "platform/bitmap.h"
#include "platform/memory_dc.h"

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
    BackBuffer = new TMemoryDC;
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
    // The main window takes the new size first; the work zone knows it.
    if (FitMainWindow)
        FitMainWindow();
    // The 3-pixel frame on each side leaves exactly the board as client area.
    MoveWindow(0, 0, Columns * CellSize + 6, Rows * CellSize + 6);

    FreeBoard();
    // Every cell is drawn again below, on a back buffer of the board's size.
    const int backWidth = Columns * CellSize, backHeight = Rows * CellSize;
    if (BackBuffer && (!BackBufferBitmap || BackBufferBitmap->Width() != backWidth ||
                       BackBufferBitmap->Height() != backHeight)) {
        BackBuffer->RestoreBitmap();
        delete BackBufferBitmap;
        BackBufferBitmap = new TBitmap(backWidth, backHeight);
        BackBuffer->SelectObject(*BackBufferBitmap);
    }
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
    if (OnRebuilt)
        OnRebuilt(BoardGeneration);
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
