#pragma once

#include <cstdint>
#include <vector>

#include "board/cell_pos.h"
#include "board/lumo_cell.h"
#include "board/slot_step.h"

// The board of a game without any window: Rows x Columns cells linked by
// their compass links (none across an edge), the junction cells of the size,
// and each cell's position, chained row by row. A copy is a board of its own
// with the same lumos and flags, for looking ahead without touching the game.
class TBoard {
public:
    TBoard(int rows, int columns);
    TBoard(const TBoard& other);
    TBoard& operator=(const TBoard&) = delete;

    // Whether column x, row y (from 1) is a junction on a board of this size.
    static bool IsJunction(int rows, int columns, int x, int y);

    TLumoCell* FirstCell() { return &Cells.front(); }
    TCellPos* FirstPos() { return &Positions.front(); }
    const TCellPos* FirstPos() const { return &Positions.front(); }
    // Column and row from 1, on the board.
    TLumoCell* CellAt(int column, int row) { return &Cells[Index(column, row)]; }
    const TLumoCell* CellAt(int column, int row) const { return &Cells[Index(column, row)]; }

    // value 1..4 writes that seat into slots 1..count; -1 removes count lumos
    // from slot 3 down, passing over empty slots (0 does the same, and the
    // step says it is silent); 5 sets the owner and leaves the slots. The
    // change as a step.
    static TSlotStep SetCellSlots(TLumoCell& cell, int value, int count);
    void ClearVisited();

    const int32_t Rows;
    const int32_t Columns;

private:
    int Index(int column, int row) const { return (row - 1) * Columns + (column - 1); }
    void Link();

    std::vector<TLumoCell> Cells;        // row by row; never resized, so links hold
    std::vector<TCellPos> Positions;
};
