#include "board/cell_pos.h"

#include "board/lumo_cell.h"

namespace {
constexpr int CellSize = 40;
}

TCellPos::TCellPos(int column, int row, TLumoCell* cell)
    : Left((column - 1) * CellSize), Top((row - 1) * CellSize), Right(column * CellSize),
      Bottom(row * CellSize), Cell(cell), Next(nullptr)
{
    cell->Pos = this;
}
