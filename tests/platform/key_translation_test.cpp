/*
 * Checks TranslateKey, which turns a native key description into a Windows virtual key code,
 * mostly by tables of cases. The first two tests give it a scan code, where the key's position,
 * its symbol and NumLock decide together. The third leaves the scan code unset, so the toolkit's
 * key value and its keypad flag have to be enough. A key that cannot be translated gives 0.
 */
#include <gtest/gtest.h>

#include "platform/key_translation.h"
#include "platform/virtual_keys.h"

namespace {

// One key press and the code it must give. Name is only printed on failure, to tell which row went
// wrong.
struct TKeyCase {
    const char* Name;
    unsigned ScanCode;
    unsigned Keysym;
    bool NumLock;
    int Expected;
};

constexpr unsigned NoSym = 0;

TEST(KeyTranslation, ScanCodesGiveTheWindowsCodeOfTheSameKey)
{
    // The symbol wins for letters: scan code 47 gives 186 with a semicolon but 'M' with an m. A
    // digit key goes by position, so code 10 gives '1' even when it shows an ampersand. Function
    // keys are not one run of scan codes: F10 is 76, F11 is 95 and F13 starts again at 191, while
    // the results run on from 112 to 135.
    const TKeyCase cases[] = {
        {"A on a US keyboard", 38, 'a', false, 'A'},
        {"shifted Z", 52, 'Z', false, 'Z'},
        {"Q", 24, 'q', false, 'Q'},
        {"M", 58, 'm', false, 'M'},
        {"digit 1", 10, '1', false, '1'},
        {"digit 9", 18, '9', false, '9'},
        {"digit 0", 19, '0', false, '0'},
        {"keypad 8, NumLock on", 80, 0xffb8, true, VK_NUMPAD8},
        {"keypad 0, NumLock on", 90, 0xffb0, true, VK_NUMPAD0},
        {"keypad 5, NumLock on", 84, 0xffb5, true, VK_NUMPAD5},
        {"keypad 8, NumLock off", 80, 0xff97, false, VK_UP},
        {"keypad 5, NumLock off", 84, 0xff9d, false, VK_CLEAR},
        {"keypad 7, NumLock off", 79, 0xff95, false, VK_HOME},
        {"keypad 3, NumLock off", 89, 0xff9b, false, VK_NEXT},
        {"keypad decimal, NumLock off", 91, 0xff9f, false, VK_DELETE},
        {"keypad plus ignores NumLock", 86, 0xffab, false, VK_ADD},
        {"keypad divide", 106, 0xffaf, true, VK_DIVIDE},
        {"keypad Enter", 104, 0xff8d, true, VK_RETURN},
        {"F1", 67, 0xffbe, false, 112},
        {"F10", 76, 0xffc7, false, 121},
        {"F11", 95, 0xffc8, false, 122},
        {"F12", 96, 0xffc9, false, 123},
        {"F13", 191, 0xffca, false, 124},
        {"F24", 202, 0xffd5, false, 135},
        {"left arrow", 113, 0xff51, false, VK_LEFT},
        {"up arrow", 111, 0xff52, false, VK_UP},
        {"right arrow", 114, 0xff53, false, VK_RIGHT},
        {"down arrow", 116, 0xff54, false, VK_DOWN},
        {"Home", 110, 0xff50, false, VK_HOME},
        {"End", 115, 0xff57, false, VK_END},
        {"Page Up", 112, 0xff55, false, VK_PRIOR},
        {"Page Down", 117, 0xff56, false, VK_NEXT},
        {"Insert", 118, 0xff63, false, VK_INSERT},
        {"Delete", 119, 0xffff, false, VK_DELETE},
        {"Tab", 23, 0xff09, false, VK_TAB},
        {"Shift+Tab", 23, 0xfe20, false, VK_TAB},
        {"Enter", 36, 0xff0d, false, VK_RETURN},
        {"Escape", 9, 0xff1b, false, VK_ESCAPE},
        {"Space", 65, ' ', false, VK_SPACE},
        {"Backspace", 22, 0xff08, false, VK_BACK},
        {"left Shift", 50, 0xffe1, false, VK_SHIFT},
        {"right Control", 105, 0xffe4, false, VK_CONTROL},
        {"semicolon", 47, ';', false, 186},
        {"equals", 21, '=', false, 187},
        {"comma", 59, ',', false, 188},
        {"minus", 20, '-', false, 189},
        {"period", 60, '.', false, 190},
        {"slash", 61, '/', false, 191},
        {"grave", 49, '`', false, 192},
        {"left bracket", 34, '[', false, 219},
        {"backslash", 51, '\\', false, 220},
        {"right bracket", 35, ']', false, 221},
        {"apostrophe", 48, '\'', false, 222},
        // A French keyboard: letters follow what the key shows, the rest where it sits.
        {"French A (US Q position)", 24, 'a', false, 'A'},
        {"French Q (US A position)", 38, 'q', false, 'Q'},
        {"French M (US semicolon position)", 47, 'm', false, 'M'},
        {"French comma (US M position)", 58, ',', false, VK_OEM_COMMA},
        {"French digit row, ampersand key", 10, '&', false, '1'},
        {"French grave key (US grave position)", 49, 0xb2, false, VK_OEM_3},
        {"unknown key", 250, NoSym, false, 0},
    };
    for (const TKeyCase& c : cases) {
        // A new key for each row, so nothing carries over from the row before. The toolkit fields
        // keep their defaults here.
        TNativeKey key;
        key.ScanCode = c.ScanCode;
        key.Keysym = c.Keysym;
        key.NumLock = c.NumLock;
        EXPECT_EQ(TranslateKey(key), c.Expected) << c.Name;
    }
}

// The list holds the ten digit keys of the keypad. It skips 86, the plus key, which gives VK_ADD
// whatever NumLock says.
TEST(KeyTranslation, KeypadDigitsIgnoreTheirKeysymsAndFollowNumLock)
{
    // Whatever symbol the layout gives, a keypad key is a keypad key.
    for (unsigned code : {79u, 80u, 81u, 83u, 84u, 85u, 87u, 88u, 89u, 90u}) {
        TNativeKey on;
        on.ScanCode = code;
        // If the symbol counted, this would give 'X', which is 88 and lies below VK_NUMPAD0 at 96,
        // so the range check would catch it.
        on.Keysym = 'x';
        on.NumLock = true;
        const int vk = TranslateKey(on);
        EXPECT_GE(vk, VK_NUMPAD0) << code;
        EXPECT_LE(vk, VK_NUMPAD9) << code;
        // A copy, so NumLock is the only difference between the two results.
        TNativeKey off = on;
        off.NumLock = false;
        // Without NumLock these are navigation keys, whose codes lie below the keypad digits: the
        // 8 key gives VK_UP, which is 38.
        EXPECT_LT(TranslateKey(off), VK_NUMPAD0) << code;
    }
}

TEST(KeyTranslation, WithoutAScanCodeTheToolkitKeyDecides)
{
    struct TQtCase {
        int QtKey;
        bool Keypad;
        int Expected;
    };
    // The large values are Qt key codes. F1 to F24 are consecutive there, so 0x01000030 plus 23 is
    // 0x01000047. Tab and Backtab both give VK_TAB, and Return and keypad Enter both give
    // VK_RETURN. The two rows for '5' differ only in the keypad flag, which alone turns the digit
    // into VK_NUMPAD5.
    const TQtCase cases[] = {
        {'A', false, 'A'},          {'z', false, 'Z'},          {'5', false, '5'},
        {'5', true, VK_NUMPAD5},    {0x01000030, false, VK_F1}, {0x01000047, false, VK_F24},
        {0x01000001, false, VK_TAB}, {0x01000002, false, VK_TAB}, {0x01000004, false, VK_RETURN},
        {0x01000005, true, VK_RETURN}, {0x01000000, false, VK_ESCAPE}, {0x01000012, false, VK_LEFT},
        {'+', true, VK_ADD},        {'=', false, VK_OEM_PLUS}, {'`', false, VK_OEM_3},
        {0x01ffffff, false, 0},
    };
    for (const TQtCase& c : cases) {
        // ScanCode and Keysym are not set, which is what makes TranslateKey turn to QtKey.
        TNativeKey key;
        key.QtKey = c.QtKey;
        key.Keypad = c.Keypad;
        // Printed in hexadecimal so that a failing value can be found in the table.
        EXPECT_EQ(TranslateKey(key), c.Expected) << std::hex << c.QtKey;
    }
}

}  // namespace
