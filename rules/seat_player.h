#pragma once

#include <cstdint>

// Who plays a seat: a person at this keyboard, the computer, or a person at
// another machine.
enum class TSeatKind { Person, Computer, Remote };

// One seat's player as the turn controller sees it. The controller tells it
// to move; it answers later, never inside that call, with one UM_CELLCHOSEN
// for the turn it was told (and may give up with UM_GIVEUP). A game makes its
// players at its start and they live until the next game starts.
class TSeatPlayer {
public:
    virtual ~TSeatPlayer() = default;
    virtual TSeatKind Kind() const = 0;
    // Before the first turn: the seat's first lumo is at column, row (from 1).
    virtual void MarkStart(int /*column*/, int /*row*/) {}
    // Every first lumo is placed and the first turn comes next.
    virtual void GameStarting() {}
    // The seat is to move in the turn numbered turn.
    virtual void YourTurn(uint32_t turn) = 0;
};
