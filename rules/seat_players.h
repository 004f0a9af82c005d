#pragma once

#include <functional>
#include <memory>

#include "rules/seat_player.h"

// The one function that makes a seat's player from its kind; the work zone,
// which knows every kind, provides it to the turn controller.
using TSeatMaker = std::function<std::unique_ptr<TSeatPlayer>(int seat, TSeatKind kind, int level)>;

// The players of the four seats. A seat always has one: a person seat until a
// game gives it another.
class TSeatPlayers {
public:
    TSeatPlayers();

    // Seats 1 to 4; any other seat (a number off a message) reads as a person
    // seat of no game.
    TSeatPlayer& Get(int seat) const;
    // Takes the player; the one it replaces is deleted.
    void Set(int seat, std::unique_ptr<TSeatPlayer> player);
    // Every seat a person seat again; the old players go first.
    void Clear();

    TSeatKind KindOf(int seat) const { return Get(seat).Kind(); }
    // Whether a person at this keyboard plays the seat: the cursor, the keys
    // and the high-score table are theirs.
    bool IsLocalPerson(int seat) const { return KindOf(seat) == TSeatKind::Person; }
    // How many of seats 1 up to seat are local persons, when seat is one of
    // them (the key row of the seat); -1 otherwise.
    int PersonOrdinal(int seat) const;

private:
    std::unique_ptr<TSeatPlayer> Players[4];
    std::unique_ptr<TSeatPlayer> Nobody;   // answers for a seat outside 1..4
};
