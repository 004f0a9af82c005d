/*
 * Builds a windowless board and changes the slots of its cells. Both constructors run Link, which
 * gives the cells their neighbours and positions; the sized one then marks the junctions, while a
 * copy takes them over with the lumos. SetCellSlots changes one cell and returns the outcome as a
 * step, which the caller can show or ignore.
 */
#include "board/board.h"

#include <cstddef>

#include "board/choice.h"

TBoard::TBoard(int rows, int columns) : Rows(rows), Columns(columns), Cells(static_cast<std::size_t>(rows * columns))
{
    Link();
    for (int row = 1; row <= Rows; ++row)
        for (int column = 1; column <= Columns; ++column)
            if (IsJunction(Rows, Columns, column, row))
                CellAt(column, row)->Kind = TLumoCell::JunctionKind;
}

TBoard::TBoard(const TBoard& other) : Rows(other.Rows), Columns(other.Columns), Cells(other.Cells)
{
    // The copied cells still point at the other board's neighbours and positions until they are
    // linked again.
    Link();
}

// Links every cell to its neighbours and gives it its position; the
// positions chain row by row from the top left.
void TBoard::Link()
{
    Positions.clear();
    // Each position stores its own address in its cell, so the vector must not reallocate while it
    // fills.
    Positions.reserve(Cells.size());
    for (int row = 1; row <= Rows; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            TLumoCell* cell = CellAt(column, row);
            cell->North = row > 1 ? CellAt(column, row - 1) : nullptr;
            cell->South = row < Rows ? CellAt(column, row + 1) : nullptr;
            cell->West = column > 1 ? CellAt(column - 1, row) : nullptr;
            cell->East = column < Columns ? CellAt(column + 1, row) : nullptr;
            Positions.emplace_back(column, row, cell);
        }
    }
    for (std::size_t i = 0; i + 1 < Positions.size(); ++i)
        Positions[i].Next = &Positions[i + 1];
}

bool TBoard::IsJunction(int rows, int columns, int x, int y)
{
    const int c = columns, r = rows;
    const auto at = [x, y](int column, int row) { return x == column && y == row; };
    if (at(c / 2 + 1, r / 2 + 1))
        return true;
    // On 15 x 19 the centre is (10, 8), these four are (6, 6), (14, 6), (6, 10), (14, 10), and the
    // outer four below (4, 4), (16, 4), (4, 12), (16, 12).
    if (at(c / 3, r / 3 + 1) || at(c - c / 3 + 1, r / 3 + 1) || at(c / 3, r - r / 3) || at(c - c / 3 + 1, r - r / 3))
        return true;
    return c > 10 &&
           (at(c / 4, r / 4 + 1) || at(c - c / 4 + 1, r / 4 + 1) || at(c / 4, r - r / 4) || at(c - c / 4 + 1, r - r / 4));
}

TSlotStep TBoard::SetCellSlots(TLumoCell& cell, int value, int count)
{
    TSlotStep step;
    step.Cell = &cell;
    if (value == ChoiceSetOwner) {
        step.What = TSlotStep::SetOwner;
        cell.OwnerSet = 1;
    } else if (value == -1 || value == 0) {
        step.What = value == 0 ? TSlotStep::Give : TSlotStep::Remove;
        // From slot 3 down, clearing only lumos: empty slots are passed over.
        for (int slot = 3; slot >= 1 && count > 0; --slot) {
            // Slots 1, 1, -1 with count 1: slot 3 is skipped and slot 2 cleared.
            if (cell.Slots[slot - 1] != -1) {
                cell.SetSlot(slot, -1);
                --count;
            }
        }
    } else {
        step.What = cell.IsJunction() && count == 3 ? TSlotStep::FillJunction : TSlotStep::Set;
        for (int slot = 1; slot <= count && slot <= 3; ++slot)
            cell.SetSlot(slot, value);
    }
    // Copied by value, so later changes to the cell don't alter a step replayed afterwards.
    for (int i = 0; i < 3; ++i)
        step.Slots[i] = cell.Slots[i];
    step.OwnerSet = cell.OwnerSet;
    return step;
}

void TBoard::ClearVisited()
{
    for (TLumoCell& cell : Cells)
        cell.Visited = 0;
}
