#pragma once

#include <cstdint>

#include "rules/seat_player.h"

// Who plays each seat of one game: the set-up a game is started from.
struct TSeatPlan {
    int32_t SeatCount = 0;   // 2 or 4
    TSeatKind Kinds[4] = {TSeatKind::Person, TSeatKind::Person, TSeatKind::Person, TSeatKind::Person};
};
