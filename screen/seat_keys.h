#pragma once

#include <cstdint>

// The shared keyboard: five keys for each person seat, one row per person seat
// in seat order, one column per board action (0 north, 1 east, 2 south, 3 west,
// 4 choose).
inline constexpr int SeatKeyRows = 4;
inline constexpr int SeatKeyColumns = 5;
using TSeatKeys = int32_t[SeatKeyRows][SeatKeyColumns];

// Rows 1 and 2 share the letter block, row 3 the right-hand punctuation, row 4 the
// numeric pad, so four people can sit at one keyboard without bumping hands.
extern const TSeatKeys DefaultSeatKeys;

// The board action that key stands for in the row (1 to SeatKeyRows) of the
// person to move, or -1 when it is none of theirs. The first matching column
// wins.
int SeatKeyAction(const TSeatKeys& keys, int row, unsigned key);
