/*
 * Turns one toolkit key event, reduced to a TNativeKey, into a Windows virtual-key code, or 0 when
 * it has none. TranslateKey is the way in, and a nonzero scan code decides the path. With one, a
 * Latin letter goes by its keysym and other keys by their place on a US keyboard, corrected for
 * NumLock on the keypad and for punctuation on a letter's place. Without one, the Qt key number is
 * looked up instead. The functions keep no state, so the same input gives the same code.
 */
#include "platform/key_translation.h"

#include "platform/virtual_keys.h"

namespace {

// Qt::Key values used by the fallback (the toolkit's public key numbers),
// written here so that this pure function needs no toolkit header.
enum QtKeys : int {
    // These must equal Qt's own numbers, because TKeyRouter::VirtualKey passes event.key() on as a
    // plain int. A wrong value would not fail to build; its key would just miss its case in
    // ByQtKey.
    QtKey_Escape = 0x01000000,
    QtKey_Tab = 0x01000001,
    QtKey_Backtab = 0x01000002,
    QtKey_Backspace = 0x01000003,
    QtKey_Return = 0x01000004,
    QtKey_Enter = 0x01000005,
    QtKey_Insert = 0x01000006,
    QtKey_Delete = 0x01000007,
    QtKey_Pause = 0x01000008,
    QtKey_Print = 0x01000009,
    QtKey_Clear = 0x0100000b,
    QtKey_Home = 0x01000010,
    QtKey_End = 0x01000011,
    QtKey_Left = 0x01000012,
    QtKey_Up = 0x01000013,
    QtKey_Right = 0x01000014,
    QtKey_Down = 0x01000015,
    QtKey_PageUp = 0x01000016,
    QtKey_PageDown = 0x01000017,
    QtKey_Shift = 0x01000020,
    QtKey_Control = 0x01000021,
    QtKey_Meta = 0x01000022,
    QtKey_Alt = 0x01000023,
    QtKey_CapsLock = 0x01000024,
    QtKey_NumLock = 0x01000025,
    QtKey_ScrollLock = 0x01000026,
    // Only the ends of the function-key run are named: the numbers between are consecutive, 0x30 +
    // 23 = 0x47 for F24.
    QtKey_F1 = 0x01000030,
    QtKey_F24 = 0x01000047,
    QtKey_Menu = 0x01000055,
    QtKey_Help = 0x01000058,
    QtKey_Space = 0x20,
};

// The US layout's virtual keys by X keycode (evdev code + 8). Keypad keys
// give their NumLock-on code here; NumlockOff below gives the other one.
int ByScanCode(std::uint32_t code)
{
    // Letters and digits are returned as characters because their virtual-key codes are their
    // upper-case ASCII codes. A code not listed gives 0.
    switch (code) {
    case 9: return VK_ESCAPE;
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        // Code 12 gives '1' + 2 = '3'. Zero follows 9 on the keyboard but not in ASCII, so it has
        // its own case.
        return '1' + static_cast<int>(code - 10);
    case 19: return '0';
    case 20: return VK_OEM_MINUS;
    case 21: return VK_OEM_PLUS;
    case 22: return VK_BACK;
    case 23: return VK_TAB;
    case 24: return 'Q'; case 25: return 'W'; case 26: return 'E'; case 27: return 'R'; case 28: return 'T';
    case 29: return 'Y'; case 30: return 'U'; case 31: return 'I'; case 32: return 'O'; case 33: return 'P';
    case 34: return VK_OEM_4;
    case 35: return VK_OEM_6;
    case 36: return VK_RETURN;
    case 37: return VK_CONTROL;
    case 38: return 'A'; case 39: return 'S'; case 40: return 'D'; case 41: return 'F'; case 42: return 'G';
    case 43: return 'H'; case 44: return 'J'; case 45: return 'K'; case 46: return 'L';
    case 47: return VK_OEM_1;
    case 48: return VK_OEM_7;
    case 49: return VK_OEM_3;
    case 50: return VK_SHIFT;
    case 51: return VK_OEM_5;
    case 52: return 'Z'; case 53: return 'X'; case 54: return 'C'; case 55: return 'V'; case 56: return 'B';
    case 57: return 'N'; case 58: return 'M';
    case 59: return VK_OEM_COMMA;
    case 60: return VK_OEM_PERIOD;
    case 61: return VK_OEM_2;
    // Right Shift gives the same code as left Shift (50), and the two Control and Alt keys are
    // merged likewise: callers cannot tell the sides apart.
    case 62: return VK_SHIFT;
    case 63: return VK_MULTIPLY;
    case 64: return VK_MENU;
    case 65: return VK_SPACE;
    case 66: return VK_CAPITAL;
    case 67: case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76:
        // Code 70 gives VK_F1 + 3, which is F4. The run stops at F10 (76); F11 and F12 have
        // separate keycodes further on.
        return VK_F1 + static_cast<int>(code - 67);
    case 77: return VK_NUMLOCK;
    case 78: return VK_SCROLL;
    case 79: return VK_NUMPAD7;
    case 80: return VK_NUMPAD8;
    case 81: return VK_NUMPAD9;
    case 82: return VK_SUBTRACT;
    case 83: return VK_NUMPAD4;
    case 84: return VK_NUMPAD5;
    case 85: return VK_NUMPAD6;
    case 86: return VK_ADD;
    case 87: return VK_NUMPAD1;
    case 88: return VK_NUMPAD2;
    case 89: return VK_NUMPAD3;
    case 90: return VK_NUMPAD0;
    case 91: return VK_DECIMAL;
    case 94: return VK_OEM_102;
    case 95: return VK_F1 + 10;  // F11
    case 96: return VK_F1 + 11;  // F12
    case 104: return VK_RETURN;  // keypad Enter
    case 105: return VK_CONTROL;
    case 106: return VK_DIVIDE;
    case 107: return VK_SNAPSHOT;
    case 108: return VK_MENU;  // right Alt
    case 110: return VK_HOME;
    case 111: return VK_UP;
    case 112: return VK_PRIOR;
    case 113: return VK_LEFT;
    case 114: return VK_RIGHT;
    case 115: return VK_END;
    case 116: return VK_DOWN;
    case 117: return VK_NEXT;
    case 118: return VK_INSERT;
    case 119: return VK_DELETE;
    case 127: return VK_PAUSE;
    case 133: return VK_LWIN;
    case 134: return VK_RWIN;
    case 135: return VK_APPS;
    case 146: return VK_HELP;
    default:
        if (code >= 191 && code <= 202)  // F13..F24
            return VK_F1 + 12 + static_cast<int>(code - 191);
        return 0;
    }
}

// A keypad key with NumLock off is the navigation key printed on it.
int NumlockOff(int vk)
{
    // Each code that IsKeypadScanCode lets through has a case here; the default leaves any other
    // key as it is.
    switch (vk) {
    case VK_NUMPAD7: return VK_HOME;
    case VK_NUMPAD8: return VK_UP;
    case VK_NUMPAD9: return VK_PRIOR;
    case VK_NUMPAD4: return VK_LEFT;
    case VK_NUMPAD5: return VK_CLEAR;
    case VK_NUMPAD6: return VK_RIGHT;
    case VK_NUMPAD1: return VK_END;
    case VK_NUMPAD2: return VK_DOWN;
    case VK_NUMPAD3: return VK_NEXT;
    case VK_NUMPAD0: return VK_INSERT;
    case VK_DECIMAL: return VK_DELETE;
    default: return vk;
    }
}

// Codes 82 and 86, minus and plus, lie inside the keypad's range but mean the same with NumLock on
// or off, so they are left out.
bool IsKeypadScanCode(std::uint32_t code) { return (code >= 79 && code <= 91 && code != 82 && code != 86); }

// Takes Qt key numbers, and also ASCII keysyms from TranslateKey, since both number printable
// characters by ASCII. A shifted symbol gives the US key that carries it, so ':' and ';' are both
// VK_OEM_1. Unknown keys give 0.
int ByQtKey(int key, bool keypad)
{
    if (key >= 'A' && key <= 'Z')
        return key;
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    // A keypad 7 becomes VK_NUMPAD0 + 7, while a 7 from the main row stays '7'.
    if (key >= '0' && key <= '9')
        return keypad ? VK_NUMPAD0 + (key - '0') : key;
    if (key >= QtKey_F1 && key <= QtKey_F24)
        return VK_F1 + (key - QtKey_F1);
    switch (key) {
    case QtKey_Escape: return VK_ESCAPE;
    // Qt reports Shift+Tab as Backtab. Both become VK_TAB, and the router reads the direction from
    // the Shift modifier.
    case QtKey_Tab: case QtKey_Backtab: return VK_TAB;
    case QtKey_Backspace: return VK_BACK;
    case QtKey_Return: case QtKey_Enter: return VK_RETURN;
    case QtKey_Insert: return VK_INSERT;
    case QtKey_Delete: return VK_DELETE;
    case QtKey_Pause: return VK_PAUSE;
    case QtKey_Print: return VK_SNAPSHOT;
    case QtKey_Clear: return VK_CLEAR;
    case QtKey_Home: return VK_HOME;
    case QtKey_End: return VK_END;
    case QtKey_Left: return VK_LEFT;
    case QtKey_Up: return VK_UP;
    case QtKey_Right: return VK_RIGHT;
    case QtKey_Down: return VK_DOWN;
    case QtKey_PageUp: return VK_PRIOR;
    case QtKey_PageDown: return VK_NEXT;
    case QtKey_Shift: return VK_SHIFT;
    case QtKey_Control: return VK_CONTROL;
    case QtKey_Alt: return VK_MENU;
    case QtKey_Meta: return VK_LWIN;
    case QtKey_CapsLock: return VK_CAPITAL;
    case QtKey_NumLock: return VK_NUMLOCK;
    case QtKey_ScrollLock: return VK_SCROLL;
    case QtKey_Menu: return VK_APPS;
    case QtKey_Help: return VK_HELP;
    case QtKey_Space: return VK_SPACE;
    // Away from the keypad the asterisk is Shift+8 on a US keyboard, hence the digit.
    case '*': return keypad ? VK_MULTIPLY : '8';
    case '+': return keypad ? VK_ADD : VK_OEM_PLUS;
    case '-': return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case '/': return keypad ? VK_DIVIDE : VK_OEM_2;
    case '.': return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case ';': case ':': return VK_OEM_1;
    case '=': return VK_OEM_PLUS;
    case ',': case '<': return VK_OEM_COMMA;
    case '>': return VK_OEM_PERIOD;
    case '?': return VK_OEM_2;
    case '`': case '~': return VK_OEM_3;
    case '[': case '{': return VK_OEM_4;
    case '\\': case '|': return VK_OEM_5;
    case ']': case '}': return VK_OEM_6;
    case '\'': case '"': return VK_OEM_7;
    case '_': return VK_OEM_MINUS;
    default: return 0;
    }
}

}  // namespace

int TranslateKey(const TNativeKey& key)
{
    if (key.ScanCode != 0) {
        // Letters go by what the key shows (X keysyms of Latin letters are
        // their ASCII codes), the rest by where the key sits.
        const std::uint32_t sym = key.Keysym;
        const bool keypad = IsKeypadScanCode(key.ScanCode);
        // Both cases give the upper-case code, so Shift and CapsLock do not change the result. On
        // a French keyboard, code 24 with keysym 'a' gives 'A', where the position alone would
        // give 'Q'.
        if (!keypad && sym >= 'a' && sym <= 'z')
            return static_cast<int>(sym - 'a' + 'A');
        if (!keypad && sym >= 'A' && sym <= 'Z')
            return static_cast<int>(sym);
        const int vk = ByScanCode(key.ScanCode);
        // A letter's place that shows no letter (the comma where a US keyboard
        // has M): its symbol's punctuation key, so that no two keys give one letter.
        if (vk >= 'A' && vk <= 'Z' && sym >= 0x21 && sym < 0x7f) {
            // With code 58 and a comma as keysym, the position says 'M' and this lookup says
            // VK_OEM_COMMA, which wins. Keysyms outside ASCII, such as Cyrillic letters, do not
            // get here and keep the US letter of their place.
            const int punctuation = ByQtKey(static_cast<int>(sym), false);
            // VK_OEM_1 is the lowest of the punctuation codes. Digits and 0 fall below it, so a
            // key showing '1' on a letter's place keeps the letter.
            if (punctuation >= VK_OEM_1)
                return punctuation;
        }
        // ByScanCode answers as if NumLock were on: code 79 gives VK_NUMPAD7, which becomes
        // VK_HOME here when it is off.
        if (keypad && !key.NumLock)
            return NumlockOff(vk);
        // An unlisted scan code gives 0 without trying the Qt key; the router then leaves the
        // event to the toolkit.
        return vk;
    }
    // Events made by a program rather than a keyboard may carry no scan code, so only the Qt key
    // and the keypad flag count here.
    return ByQtKey(key.QtKey, key.Keypad);
}
