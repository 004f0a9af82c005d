#pragma once

#include "rules/seat_player.h"

// A seat played by a person at this keyboard and mouse. Told to move, it does
// nothing itself: the turn controller has shown the seat's cursor on the
// board, and the board view posts the person's choice.
class TPersonSeat : public TSeatPlayer {
public:
    TSeatKind Kind() const override { return TSeatKind::Person; }
    void YourTurn(uint32_t) override {}
};
