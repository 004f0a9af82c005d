#pragma once

#include <cstdint>

class TLumoCell;

// A cell's place on the board view: its 40 x 40 pixel rectangle (right and
// bottom excluded), and the link that chains all positions row by row.
class TCellPos {
public:
    // Column and row count from 1. Stores itself in the cell's Pos.
    TCellPos(int column, int row, TLumoCell* cell);

    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
    TLumoCell* Cell;
    TCellPos* Next;
    // Where the cell stands, counted from 1: what a choice names it by.
    int32_t Column;
    int32_t Row;
};
