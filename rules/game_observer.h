#pragma once

#include "board/seat_choice.h"
#include "rules/game_result.h"
#include "rules/seat_plan.h"

// Something that watches a game as the turn controller plays it: its start,
// the moves in the order they are applied, the seats that drop out, and the
// result. Any number may watch (the self-play log, a network session).
class TGameObserver {
public:
    virtual ~TGameObserver() = default;

    // The first lumos are on the board and seat 1 is about to move.
    virtual void GameStarted(const TSeatPlan& /*plan*/) {}
    // The choice has been applied; effect is the TChoice that applied it: 1 add
    // a lumo, 0 spread, 5 set the owner.
    virtual void MoveApplied(const TSeatChoice& /*choice*/, int /*effect*/) {}
    // Seat was found with no choosable cell after another seat's move.
    virtual void SeatBlocked(int /*seat*/) {}
    virtual void SeatGaveUp(int /*seat*/) {}
    // The seat to move is about to give up as a click on its bar does: its
    // SeatGaveUp follows, and then the turn passes (unlike a computer
    // player's own give-up, after which the choice it made still counts).
    virtual void SeatGivingUpTurn(int /*seat*/) {}
    virtual void GameFinished(const TGameResult& /*result*/) {}
};
