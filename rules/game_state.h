#pragma once

#include <cstdint>
#include <vector>

#include "board/circ.h"
#include "board/slot_step.h"
#include "rules/move_steps.h"

class TBoard;
class TLumoCell;
struct TGameResult;

// A game's state beside its board, without any window: the seats, whose turn
// it is, who is out, and the counts that make the scores. Its operations play
// the rules on a board for a seat named by the caller, and say what changed.
class TGameState {
public:
    // Applies the choice of cell by seat: the cell's lumos, its neighbours'
    // after a spread, or its owner, and the counts of every seat concerned.
    // A refused choice changes nothing and has no steps.
    TMoveSteps Apply(TBoard& board, int seat, TLumoCell& cell);
    // The push of a wholly owned cell of seat at depth (1 to 3); its steps go
    // to steps. The caller clears the Visited flags afterwards.
    void Spread(int seat, TLumoCell& cell, int depth, std::vector<TSlotStep>& steps);
    // No cell of the board is choosable for seat.
    static bool IsBlocked(const TBoard& board, int seat);
    // Fewer than two seats are still in.
    bool IsGameOver() const;
    int Score(int seat) const { return Lumos[seat - 1] + OwnerPoints[seat - 1]; }
    // The scores of the seats of the game and the best of them (at least 0).
    void ScoreSeats(TGameResult& result) const;

    int32_t SeatCount = 0;
    CCirc CurrentSeat{1, 3};
    uint8_t Out[4] = {};        // per seat, index seat - 1
    uint8_t GaveUp[4] = {};
    int32_t Lumos[4] = {};
    int32_t OwnerPoints[4] = {};
};
