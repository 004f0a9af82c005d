#include "screen/seat_keys.h"

#include "platform/virtual_keys.h"

const TSeatKeys DefaultSeatKeys = {
    {'Z', 'D', 'X', 'Q', 'S'},
    {'Y', 'J', 'N', 'G', 'H'},
    {'P', VK_OEM_3, VK_OEM_PLUS, 'L', 'M'},
    {VK_NUMPAD8, VK_NUMPAD6, VK_NUMPAD2, VK_NUMPAD4, VK_NUMPAD5},
};

int SeatKeyAction(const TSeatKeys& keys, int row, unsigned key)
{
    // Virtual-key codes run 1 to 254; anything else, like the -1 of an action left
    // without a key, is no key at all.
    if (key < 1 || key > 254)
        return -1;
    if (row < 1 || row > SeatKeyRows)
        return -1;
    for (int action = 0; action < SeatKeyColumns; ++action)
        if (static_cast<int32_t>(key) == keys[row - 1][action])
            return action;
    return -1;
}
