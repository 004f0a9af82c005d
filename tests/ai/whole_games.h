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

// Level-3 games run long: their players spread inside their own closed-in
// territory for many moves before every cell there is owner-set, so the
// largest boards take some hundred thousand moves.
TGameOutcome PlayWholeGame(TGameHarness& game, const TWholeGame& setup, unsigned seed,
                           int messageLimit = 4'000'000);
