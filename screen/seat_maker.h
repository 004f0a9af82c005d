#pragma once

#include <memory>

#include "rules/seat_player.h"

class TWorkZone;

// Makes the player of a seat of the given kind: the one place that knows
// every kind of seat. A new kind is one class and one row here.
std::unique_ptr<TSeatPlayer> MakeSeatPlayer(TWorkZone& zone, int seat, TSeatKind kind, int level);
