#pragma once

#include <cstdint>

// A key press as the toolkit reports it.
struct TNativeKey {
    std::uint32_t ScanCode = 0;  // the X keycode (evdev code + 8); 0 when unknown
    std::uint32_t Keysym = 0;    // the key's symbol without Shift (X keysym); 0 when unknown
    bool NumLock = false;
    int QtKey = 0;               // the toolkit's key code, for when ScanCode is 0
    bool Keypad = false;         // the toolkit says the key is on the numeric keypad
};

// The Windows virtual-key code of the key: the same key gives the same code as
// on Windows. The scan code decides (one fixed table of the US layout's
// positions, the keypad by NumLock); letters follow the symbol, so that on a
// French keyboard the key marked A gives 'A'. 0 when the key has no code.
int TranslateKey(const TNativeKey& key);
