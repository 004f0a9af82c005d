#include "screen/seat_maker.h"

#include "ai/ia.h"
#include "rules/person_seat.h"
#include "screen/work_zone.h"

std::unique_ptr<TSeatPlayer> MakeSeatPlayer(TWorkZone& zone, int seat, TSeatKind kind, int level)
{
    switch (kind) {
    case TSeatKind::Computer: return std::make_unique<TIA>(&zone, zone.Dispatcher, level, seat);
    case TSeatKind::Person: return std::make_unique<TPersonSeat>();
    case TSeatKind::Remote: break;   // a remote seat is made by the network session that serves it
    }
    return nullptr;
}
