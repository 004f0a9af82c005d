/*
 * Prepares the program for dialog tests and plays the user's part in them. SetUp creates the
 * folder, settings file and texts before the main window, and TearDown removes the window before
 * it leaves the folder and clears the texts. RunModal queues the test's actions and then enters
 * the dialog's own loop, where those actions press keys or click through the helpers here.
 */
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>

#include "app/text_table.h"
#include "board/game_area.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "platform/sound_sink.h"
#include "platform/system_metrics.h"
#include "resources/templates/game_dialog_templates.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/main_window.h"
#include "tests/support/message_box_recorder.h"

void DialogFixture::SetUp()
{
    Folder.Enter("quorvane_dialogs");
    Dir = Folder.Path();
    // The folders must exist first, because opening a stream creates the file but not its
    // directories. The file stays empty.
    std::filesystem::create_directories(Dir / "config" / "Zeltrimo");
    std::ofstream(Dir / "config" / "Zeltrimo" / "Quorvane.conf").close();
    testsupport::ClearMessageBoxes();
    ClearRecordedSounds();

    RegisterGameDialogTemplates();
    UseLanguage(1);
    App.ShowSplash = true;
    App.SavedLanguage = 1;
    ASSERT_TRUE(testsupport::CreateMainWindow(App));
    Frame = App.Frame;
    Zone = App.WorkZone;
    Pump();
}

void DialogFixture::TearDown()
{
    testsupport::DestroyMainWindow(App);
    Pump();
    ClearSystemMetricOverrides();
    Folder.Leave();
    TextTable::Clear();
}

void DialogFixture::UseLanguage(int language)
{
    const std::string file = std::string(QUORVANE_LANG_DIR "/") + TextTable::FileName(language);
    // A fatal assertion leaves this function but not its caller, so after a failed load
    // App.Language keeps its old value.
    ASSERT_TRUE(TextTable::LoadFile(file)) << file;
    App.Language = language;
}

void DialogFixture::UseLongTexts(int length)
{
    const std::filesystem::path file = Dir / "long.mai";
    {
        std::ofstream out(file, std::ios::binary);
        for (int k = 0; k < TextTable::Entries; ++k) {
            const std::string index = "#" + std::to_string(k);
            // The index is part of the length: for 149 and entry 12, 146 letters are followed by
            // #12. The length must not be smaller than the index text, or the unsigned subtraction
            // wraps around.
            std::string text(static_cast<std::size_t>(length) - index.size(), 'w');
            text += index;
            // The count includes the line break: 1000 + 149 + 1 = 1150, and dropping the first
            // digit leaves 150. Three digits hold lengths up to 998.
            const std::string count = std::to_string(1000 + length + 1).substr(1);   // three digits
            out << count << text << '\n';
        }
    }
    // The inner block has closed the stream by now, so the whole text is on disk before it is
    // read.
    ASSERT_TRUE(TextTable::LoadFile(file.string()));
}

void DialogFixture::Pump()
{
    testsupport::PumpEvents();
}

const std::vector<TMessageBoxCall>& DialogFixture::Boxes()
{
    return testsupport::MessageBoxes();
}

int DialogFixture::RunModal(TDialog& dialog, const std::function<void()>& drive)
{
    bool driven = false;
    // A zero timer fires only from an event loop, here the one inside Execute, so it can be set
    // before the dialog starts.
    QTimer::singleShot(0, [&] {
        driven = true;
        drive();
    });
    const int result = dialog.Execute();
    EXPECT_TRUE(driven) << "the dialog ended before the test could drive it";
    return result;
}

void DialogFixture::PressKey(TWindow& window, unsigned xKeycode)
{
    QWidget* widget = window.GetWidget();
    ASSERT_NE(widget, nullptr);
    testsupport::SendScanCode(widget, xKeycode);
    Pump();
}

void DialogFixture::Click(TWindow& window)
{
    QWidget* widget = window.GetWidget();
    ASSERT_NE(widget, nullptr);
    testsupport::ClickAt(widget, widget->rect().center());
    Pump();
}

std::optional<std::vector<unsigned char>> DialogFixture::Setting(const char* name) const
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zeltrimo\\Quorvane", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<unsigned char> bytes(16);
    DWORD type = 0;
    // Goes in as the capacity of the buffer and comes back as the number of bytes read, to which
    // the vector is then cut: a 4-byte value gives 4 bytes, not 16.
    DWORD size = static_cast<DWORD>(bytes.size());
    const LSTATUS status = RegQueryValueEx(key, name, nullptr, &type, bytes.data(), &size);
    // Closed before the status is looked at, so the key is released on both ways out.
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}
