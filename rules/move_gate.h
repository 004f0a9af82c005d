#pragma once

#include "board/seat_choice.h"

// Stands between this machine's seats and the rules when the game is held
// elsewhere (a network guest): the seats' choices and give-ups go to the
// machine that holds the game, and the rules apply only what it sends back,
// in its order. A local game has no gate.
class TMoveGate {
public:
    virtual ~TMoveGate() = default;
    // A choice the rules accept, before it is applied; true when the gate took
    // it, and then the rules leave the board as it is.
    virtual bool TakeChoice(const TSeatChoice& choice) = 0;
    // A give-up of seat, turnPasses when it is the seat to move giving up as a
    // click on its bar does; true when the gate took it.
    virtual bool TakeGiveUp(int seat, bool turnPasses) = 0;
};
