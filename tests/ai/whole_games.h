#pragma once

#include <string>

class TGameHarness;

// One game between computer players, run through the real message loop to
// its end, with the board invariants checked after every round of messages.
struct TWholeGame {
    int Rows, Columns, Seats, Level;
};

struct TGameOutcome {
    bool Ended = false;
    int Messages = 0;   // delivered, two per move
    int Moves = 0;
    std::string Broken;   // the first invariant broken, with the board
};

// The longest games, four level-3 players on the largest board, take a few
// thousand moves; a game still running after half a million has not ended.
TGameOutcome PlayWholeGame(TGameHarness& game, const TWholeGame& setup, unsigned seed,
                           int messageLimit = 1'000'000);
