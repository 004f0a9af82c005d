#pragma once

#include <cstdint>

// How a game ended, as the turn controller hands it on.
struct TGameResult {
    int32_t SeatCount = 0;
    int32_t Level = 0;
    int32_t TimeCode = 0;       // hours x 10000 + minutes x 100 + seconds
    int32_t Best = 0;           // the best score; every seat that has it won
    int32_t Scores[4] = {};     // index seat - 1
    // 1 for a seat that won, is played by a person at this keyboard and did not
    // give up: the seats the high-score table may take.
    uint8_t SeatFlags[4] = {};
};
