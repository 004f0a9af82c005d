/*
 * Keeps one cell's links and slots and judges its surroundings: a walk's dead end from the
 * neighbours' Visited and OwnerSet flags, enclosure from their slots, Kind and OwnerSet. Both
 * tests look one step away and change nothing.
 */
#include "board/lumo_cell.h"

#include <initializer_list>

#include "board/compass.h"

TLumoCell::TLumoCell()
    : North(nullptr), East(nullptr), South(nullptr), West(nullptr), Pos(nullptr),
      Slots{-1, -1, -1}, DrawnSlots{-1, -1, -1}, OwnerSet(0), HasCursor(0), Visited(0), Kind(PlainKind)
{
}

void TLumoCell::SetNeighbour(char dir, TLumoCell* cell)
{
    switch (dir) {
    case 'N': North = cell; break;
    case 'E': East = cell; break;
    case 'S': South = cell; break;
    case 'W': West = cell; break;
    default: break;
    }
}

void TLumoCell::SetSlot(int slot, int value)
{
    Slots[slot - 1] = value;
}

void TLumoCell::SetDrawnSlot(int slot, int value)
{
    DrawnSlots[slot - 1] = value;
}

bool TLumoCell::IsDeadEnd(char dir) const
{
    // Moving 'N' skips South; 'X' gives 0, which matches no letter, so all four sides are checked.
    const char back = Opposite(dir);
    for (char d : Compass) {
        if (d == back)
            continue;
        const TLumoCell* nb = GetNeighbour(d);
        if (nb && !nb->Visited && !nb->OwnerSet)
            return false;
    }
    return true;
}

bool TLumoCell::IsEnclosed() const
{
    // In an empty cell this is -1, so a wholly empty neighbour passes as wholly owned.
    const int holder = Slots[0];
    for (const TLumoCell* nb : {North, East, South, West}) {
        if (!nb)
            continue;   // the board's edge closes this side
        const bool passes = nb->IsWhollyOwnedBy(holder) || nb->OwnerSet == 1 || (nb->IsJunction() && nb->IsFull());
        if (!passes)
            return false;
    }
    return true;
}
