/*
 * Keeps one player object per seat, with person seats as the fallback, so callers can use Get's
 * reference without a null check.
 */
#include "rules/seat_players.h"

#include "rules/person_seat.h"

TSeatPlayers::TSeatPlayers() : Nobody(std::make_unique<TPersonSeat>())
{
    Clear();
}

TSeatPlayer& TSeatPlayers::Get(int seat) const
{
    return seat >= 1 && seat <= 4 ? *Players[seat - 1] : *Nobody;
}

void TSeatPlayers::Set(int seat, std::unique_ptr<TSeatPlayer> player)
{
    // For a seat outside 1 to 4 the player is simply deleted on return; a null player becomes a
    // person seat.
    if (seat >= 1 && seat <= 4)
        Players[seat - 1] = player ? std::move(player) : std::make_unique<TPersonSeat>();
}

void TSeatPlayers::Clear()
{
    for (std::unique_ptr<TSeatPlayer>& player : Players)
        player.reset();
    for (std::unique_ptr<TSeatPlayer>& player : Players)
        player = std::make_unique<TPersonSeat>();
}

int TSeatPlayers::PersonOrdinal(int seat) const
{
    if (!IsLocalPerson(seat))
        return -1;
    int ordinal = 0;
    // With local persons in seats 1 and 3 only, seat 3 gives 2 and seat 2 gives -1.
    for (int s = 1; s <= seat; ++s)
        ordinal += IsLocalPerson(s);
    return ordinal;
}
