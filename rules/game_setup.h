#pragma once

#include <cstdint>

// What the next game is to be, as the new game dialog sets it: the board's
// size, how many seats people at this keyboard and the computer play, and the
// computer players' level.
struct TGameSetup {
    int32_t Rows = 5;
    int32_t Columns = 7;
    int32_t HumanPlayers = 1;
    int32_t ComputerPlayers = 1;
    int32_t Level = 2;
};
