#include "board/cell_pos.h"

#include "board/lumo_cell.h"
#include "screen/game_area_sheet_regions.h"

namespace {
// A cell of the board is one cell picture of the board's sheet.
using GameAreaSheet::CellSize;
}

TCellPos::TCellPos(int column, int row, TLumoCell* cell)
    : Left((column - 1) * CellSize), Top((row - 1) * CellSize), Right(column * CellSize),
      Bottom(row * CellSize), Cell(cell), Next(nullptr), Column(column), Row(row)
{
    cell->Pos = this;
}
