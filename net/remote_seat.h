#pragma once

#include <functional>
#include <utility>

#include "rules/seat_player.h"

// A seat played by a person (or a computer player) at another machine. On
// the host it tells the session that the seat is to move, and the session
// posts the choice when the guest's arrives; on a guest every seat it does
// not play is one, and moves as the host applies it.
class TRemoteSeat : public TSeatPlayer {
public:
    using TOnTurn = std::function<void(int seat, uint32_t turn)>;
    TRemoteSeat(int seat, TOnTurn onTurn) : Seat(seat), OnTurn(std::move(onTurn)) {}

    TSeatKind Kind() const override { return TSeatKind::Remote; }
    void YourTurn(uint32_t turn) override
    {
        if (OnTurn)
            OnTurn(Seat, turn);
    }

private:
    int Seat;
    TOnTurn OnTurn;
};
