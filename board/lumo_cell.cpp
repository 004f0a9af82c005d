#include "board/lumo_cell.h"

namespace {

// The opposite compass letter, or 0 for a letter that has none.
char Opposite(char dir)
{
    switch (dir) {
    case 'N': return 'S';
    case 'S': return 'N';
    case 'E': return 'W';
    case 'W': return 'E';
    default: return 0;
    }
}

constexpr char Compass[4] = {'N', 'E', 'S', 'W'};

}  // namespace

TLumoCell::TLumoCell()
    : North(nullptr), East(nullptr), South(nullptr), West(nullptr), Pos(nullptr),
      Slots{-1, -1, -1}, DrawnSlots{-1, -1, -1}, OwnerSet(0), HasCursor(0), Visited(0), Kind(-1)
{
}

TLumoCell* TLumoCell::GetNeighbour(char dir) const
{
    switch (static_cast<unsigned char>(dir)) {
    case 'N': return North;
    case 'E': return East;
    case 'S': return South;
    case 'W': return West;
    default: return nullptr;
    }
}

void TLumoCell::SetNeighbour(char dir, TLumoCell* cell)
{
    switch (static_cast<unsigned char>(dir)) {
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

bool TLumoCell::HasLumoOf(int p) const
{
    return CountLumosOf(p) > 0;
}

int TLumoCell::CountLumosOf(int p) const
{
    int count = 0;
    for (int value : Slots)
        count += value == p;
    return count;
}

bool TLumoCell::HasForeignLumo(int p) const
{
    return CountForeignLumos(p) > 0;
}

int TLumoCell::CountForeignLumos(int p) const
{
    int count = 0;
    for (int value : Slots)
        count += value != p && value != -1;
    return count;
}

bool TLumoCell::IsWhollyOwnedBy(int p) const
{
    return CountLumosOf(p) == 3;
}

bool TLumoCell::IsEmpty() const
{
    return CountLumosOf(-1) == 3;
}

bool TLumoCell::IsFull() const
{
    return CountLumosOf(-1) == 0;
}

bool TLumoCell::IsDeadEnd(char dir) const
{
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
    const int holder = Slots[0];
    for (char d : Compass) {
        const TLumoCell* nb = GetNeighbour(d);
        if (!nb)
            continue;   // the board's edge closes this side
        const bool passes = nb->IsWhollyOwnedBy(holder) || nb->OwnerSet == 1 || (nb->Kind == 1 && nb->IsFull());
        if (!passes)
            return false;
    }
    return true;
}
