#pragma once

#include <cstdint>

class TLumoCell;

// One change of a cell's slots during a move, in the order the rules made it,
// with the slots as they stood right after it: what the view replays (the
// sound that goes with it, then the cell as it now is).
struct TSlotStep {
    enum TWhat {
        Set,          // lumos of a seat written into slots 1.. (IDWAV_LUMOSET)
        FillJunction, // a junction filled with three lumos in one stroke (IDWAV_LUMOSET)
        Remove,       // lumos taken off from slot 3 down (IDWAV_LUMODEL)
        Give,         // lumos a spreading cell gives up, silently
        SetOwner,     // the cell's owner set (IDWAV_LUMOOWNERSET)
        Captured,     // the removal sound once more after a capture; no slot changes
    };
    TWhat What = Set;
    TLumoCell* Cell = nullptr;
    int32_t Slots[3] = {-1, -1, -1};
    uint8_t OwnerSet = 0;
};
