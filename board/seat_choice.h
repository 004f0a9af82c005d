#pragma once

#include <cstdint>

#include "platform/win_types.h"

// A seat's choice of cell, as it travels in UM_CELLCHOSEN: the turn it was
// made in, the seat, and the cell by column and row (from 1). No pointer
// travels, so a choice means the same on any board of the size and can come
// from another process.
struct TSeatChoice {
    uint32_t Turn = 0;
    int32_t Seat = 0;
    int32_t Column = 0;
    int32_t Row = 0;

    // wParam holds column, row and seat a byte each (the largest board has 19
    // columns); lParam the turn.
    WPARAM WParam() const
    {
        return static_cast<WPARAM>((Column & 0xff) | (Row & 0xff) << 8 | (Seat & 0xff) << 16);
    }
    LPARAM LParam() const { return static_cast<LPARAM>(Turn); }
    static TSeatChoice FromMessage(WPARAM wParam, LPARAM lParam)
    {
        TSeatChoice choice;
        choice.Turn = static_cast<uint32_t>(lParam);
        choice.Column = static_cast<int32_t>(wParam & 0xff);
        choice.Row = static_cast<int32_t>((wParam >> 8) & 0xff);
        choice.Seat = static_cast<int32_t>((wParam >> 16) & 0xff);
        return choice;
    }
    bool operator==(const TSeatChoice&) const = default;
};
