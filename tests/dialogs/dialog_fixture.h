#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/lumo_applic.h"
#include "platform/decorated_frame.h"
#include "platform/message_box.h"
#include "tests/support/test_folder.h"

class TDialog;
class TWindow;
class TWorkZone;

// The program without its start-up, for the dialogs: the application object
// and the main window with the work zone, the board and the turn controller,
// all windows created. Every test runs in a folder of its own, which is the
// current directory and the settings home (with the settings key installed);
// message boxes are kept in Boxes instead of being shown. Texts are English
// unless a test loads another language.
class DialogFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Loads the language file of that language and makes it the one in use.
    void UseLanguage(int language);
    // Loads a language file written by the test: every entry `length` bytes
    // long (a Latin text that shows where it is cut), ends with its index.
    void UseLongTexts(int length);

    // Delivers the messages waiting now, and what they post in turn.
    static void Pump();

    // Runs the dialog modally; drive runs once its loop has started and must
    // end it (by a click, a key, or CloseWindow). Returns what Execute returned.
    static int RunModal(TDialog& dialog, const std::function<void()>& drive);

    // A key press as the player makes it, at the window's widget: the X
    // keycode of the key (see XKey).
    static void PressKey(TWindow& window, unsigned xKeycode);
    // A left click at the middle of the window.
    static void Click(TWindow& window);

    // The message boxes asked for since the test began.
    static const std::vector<TMessageBoxCall>& Boxes();

    // The REG_BINARY bytes of a settings value, or nothing when it is missing.
    std::optional<std::vector<unsigned char>> Setting(const char* name) const;

    TLumoApplic App;
    TDecoratedFrame* Frame = nullptr;
    TWorkZone* Zone = nullptr;
    std::filesystem::path Dir;

private:
    testsupport::TTestFolder Folder;
};

// X keycodes (evdev code + 8) of the keys the tests press, US layout.
namespace XKey {
constexpr unsigned Escape = 9, Digit1 = 10, Digit2 = 11, Tab = 23, W = 25, Return = 36, A = 38, D = 40, K = 45,
                   Z = 52, B = 56;
}
