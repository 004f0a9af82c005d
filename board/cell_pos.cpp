/*
 * Maps column and row to pixels: column 3 spans 80 up to 120.
 */
#include "board/cell_pos.h"

#include "board/cell_size.h"
#include "board/lumo_cell.h"

TCellPos::TCellPos(int column, int row, TLumoCell* cell)
    : Left((column - 1) * CellSize), Top((row - 1) * CellSize), Right(column * CellSize),
      Bottom(row * CellSize), Cell(cell), Next(nullptr), Column(column), Row(row)
{
    // Needs a real cell; copying a position leaves Pos at the original.
    cell->Pos = this;
}
