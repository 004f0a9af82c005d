#pragma once

#include "board/cell_size.h"

// Where the pictures and masks of the board's sprite sheet (IDBMP_GAMEAREA_PICTURES,
// 98 x 320) sit. The board view copies from these places and the art generator
// paints into them, so a piece is always where the view looks for it. A cell of
// the board is as large as a cell picture of the sheet.
namespace GameAreaSheet {

inline constexpr int Width = 98;
inline constexpr int Height = 320;

using ::CellSize;

// Top row: the cell mask (all black) and the cursor mask (white, the cursor black).
inline constexpr int CellMaskX = 0, CellMaskY = 0;
inline constexpr int CursorMaskX = CellSize, CursorMaskY = 0;
// Second row: the ordinary cell picture and the junction cell picture.
inline constexpr int OrdinaryCellX = 0, OrdinaryCellY = CellSize;
inline constexpr int JunctionCellX = CellSize, JunctionCellY = CellSize;

// The three slot squares of a cell, in slot order, and the lumo that fills one.
inline constexpr int SlotSize = 9;
inline constexpr int SlotLeft[3] = {4, 28, 16};
inline constexpr int SlotTop[3] = {4, 4, 28};

// Right of the cells: the lumos of seats 1 to 4 one above the other, with their
// mask beside the first.
inline constexpr int LumoX = 2 * CellSize;
inline constexpr int LumoMaskX = LumoX + SlotSize, LumoMaskY = 0;
constexpr int LumoY(int seat) { return SlotSize * (seat - 1); }

// Under the lumos: the owner's dot and its mask; on the board it sits in the
// middle of the cell.
inline constexpr int OwnerDotSize = 7;
inline constexpr int OwnerDotX = LumoX, OwnerDotY = 4 * SlotSize;
inline constexpr int OwnerDotMaskX = OwnerDotX + OwnerDotSize, OwnerDotMaskY = OwnerDotY;
inline constexpr int OwnerDotInCell = 17;

// Under the cells, one cell-sized cursor picture per look, drawn over the
// ordinary cell's picture: seats 1 to 4, then "not allowed", then the cell no
// seat may ever choose (a junction or an owner-set cell), one cell lower than
// the look it replaces.
constexpr int SeatCursorY(int seat) { return OrdinaryCellY + CellSize * seat; }
inline constexpr int NotAllowedCursorY = SeatCursorY(5);
inline constexpr int FixedCellCursorOffset = CellSize;

// The cursor in pieces: the bar, the two corner pixels beside it and the V under
// it, as (dx, dy, width, height) inside the cell. Drawing rectangles this small
// keeps a cursor move to a few hundred pixels. The view draws and erases the
// cursor in these rectangles whole, so the generator keeps the junction picture
// equal to the ordinary one inside them (except the corner pixels).
struct TCursorPiece {
    int dx, dy, w, h;
    bool corner;   // one of the two corner pixels
};
inline constexpr TCursorPiece CursorPieces[] = {
    {13, 7, 15, 3, false},   // bar
    {10, 12, 1, 1, true},    // left corner pixel
    {30, 12, 1, 1, true},    // right corner pixel
    {8, 13, 9, 18, false},   // left stroke
    {17, 27, 1, 2, false},   // left stroke tip
    {24, 13, 9, 18, false},  // right stroke
    {23, 27, 1, 2, false},   // right stroke tip
};

}  // namespace GameAreaSheet
