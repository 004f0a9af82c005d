#pragma once

// A cell of the board is 40 x 40 pixels: its position on the board view, and
// the size of a cell picture of the board's sprite sheet.
inline constexpr int CellSize = 40;
