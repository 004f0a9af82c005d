#pragma once

#include <cstdint>

class TCellPos;

// One cell of the board: three slots for lumos of one seat at a time, the four
// compass links to its neighbours (null at the board's edge) and the flags the
// rules and the view need. A board (TBoard) holds every cell and links them.
class TLumoCell {
public:
    // The values of Kind: the fixed pattern of junction cells, and the rest.
    static constexpr int32_t JunctionKind = 1;
    static constexpr int32_t PlainKind = -1;

    TLumoCell();

    // 'N', 'E', 'S', 'W'; any other letter has no link. The queries are
    // defined here, in the header: the rules and the computer player ask them
    // of every cell at every move.
    TLumoCell* GetNeighbour(char dir) const
    {
        switch (dir) {
        case 'N': return North;
        case 'E': return East;
        case 'S': return South;
        case 'W': return West;
        default: return nullptr;
        }
    }
    void SetNeighbour(char dir, TLumoCell* cell);

    // Slot numbers are 1, 2 or 3.
    void SetSlot(int slot, int value);
    void SetDrawnSlot(int slot, int value);

    int CountLumosOf(int p) const { return (Slots[0] == p) + (Slots[1] == p) + (Slots[2] == p); }
    int CountForeignLumos(int p) const
    {
        return (Slots[0] != p && Slots[0] != -1) + (Slots[1] != p && Slots[1] != -1) + (Slots[2] != p && Slots[2] != -1);
    }
    bool HasLumoOf(int p) const { return CountLumosOf(p) > 0; }
    bool HasForeignLumo(int p) const { return CountForeignLumos(p) > 0; }
    bool IsWhollyOwnedBy(int p) const { return CountLumosOf(p) == 3; }
    bool IsEmpty() const { return CountLumosOf(-1) == 3; }
    bool IsFull() const { return CountLumosOf(-1) == 0; }
    bool IsJunction() const { return Kind == JunctionKind; }

    // For a walk that has just entered this cell moving in direction dir:
    // true when no neighbour other than the one it came from is still open
    // (unvisited and not owner-set).
    bool IsDeadEnd(char dir) const;
    // True when every existing neighbour is wholly the holder's (slot 1),
    // owner-set, or a full junction.
    bool IsEnclosed() const;

    TLumoCell* North;
    TLumoCell* East;
    TLumoCell* South;
    TLumoCell* West;
    TCellPos* Pos;
    int32_t Slots[3];       // slots 1..3 at index 0..2: seat 1..4, or -1 when empty
    int32_t DrawnSlots[3];  // what the view shows of each slot
    uint8_t OwnerSet;
    uint8_t HasCursor;
    uint8_t Visited;
    int32_t Kind;           // JunctionKind or PlainKind
};
