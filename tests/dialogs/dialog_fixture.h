#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/lumo_applic.h"
#include "platform/message_box.h"

class TDecoratedFrame;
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
protected:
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

    // A key press as the player makes it, at the window's widget (Qt key code).
    static void PressKey(TWindow& window, int qtKey);
    // A left click at the middle of the window.
    static void Click(TWindow& window);

    // The REG_BINARY bytes of a settings value, or nothing when it is missing.
    std::optional<std::vector<unsigned char>> Setting(const char* name) const;

    TLumoApplic App;
    TDecoratedFrame* Frame = nullptr;
    TWorkZone* Zone = nullptr;
    std::vector<TMessageBoxCall> Boxes;
    std::filesystem::path Dir;

private:
    std::filesystem::path Before;
    std::optional<std::string> OldConfig;
    TMessageBoxHook OldHook;
};
