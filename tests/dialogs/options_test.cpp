/*
 * Drives the options dialog and its language dialog with simulated clicks and keys, then looks at
 * what reached the application object and what reached the stored settings. Those two are checked
 * apart because the ways out differ: OK applies everything but stores only splash and language,
 * the save button stores all five values, and leaving otherwise does neither. Most tests pass Run
 * a change step and a leave step; those that read the controls create the dialog without a modal
 * loop.
 */
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/language.h"
#include "dialogs/options.h"
#include "tests/support/file_faults.h"
#include "platform/dialog.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/gui_helpers.h"

namespace {

using Bytes = std::vector<unsigned char>;

class OptionsTest : public DialogFixture {
protected:
    // Runs the options dialog; change works on it, then leave ends it.
    void Run(const std::function<void(TOptions&)>& change, const std::function<void(TOptions&)>& leave)
    {
        // The dialog lives only inside Run, so afterwards a test can judge it by App and the
        // settings alone. leave has to end the dialog, or RunModal would not return.
        TOptions d(&App, Frame, IDD_OPTIONS);
        RunModal(d, [&] {
            change(d);
            leave(d);
        });
    }

    // In the options dialog: the language button, then a press in the language dialog.
    static void ChooseLanguage(TOptions& d, int button)
    {
        // Must be set before the click below, which opens the language dialog and does not return
        // until that closes. The timer fires inside the inner loop, when the language dialog is
        // the active modal one. Button 0 stands for Escape.
        QTimer::singleShot(0, [button] {
            TDialog* language = TDialog::GetActiveModal();
            ASSERT_NE(language, nullptr);
            if (button)
                Click(*language->ChildWithId(button));
            else
                PressKey(*language, XKey::Escape);
        });
        Click(*d.LanguageButton);
    }

    // A click on the box itself, at the left of the control.
    static void Toggle(TCheckBox& box)
    {
        QWidget* widget = box.GetWidget();
        // Clicks 6 pixels from the left edge, where the box is, instead of the middle of the
        // control as Click does.
        testsupport::ClickAt(widget, QPoint(6, widget->height() / 2));
        Pump();
    }

    // Toggles flip, they do not set: sounds end up off only if App.PlaySounds was true when the
    // dialog opened, which is why the tests set it first. The splash starts checked.
    static void SilenceAndFrench(TOptions& d)
    {
        Toggle(*d.SoundsBox);
        Toggle(*d.SplashBox);
        ChooseLanguage(d, IDC_LANGUAGE_FRENCH);
    }
};

TEST_F(OptionsTest, OpensWithTheSettingsInUse)
{
    // Moves two settings away from the fixture's state. The language line has to follow
    // SavedLanguage, so it names Japanese although the texts are still English.
    App.ShowCells = true;
    App.SavedLanguage = 3;
    TOptions d(&App, Frame, IDD_OPTIONS);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.LanguageLine->GetWindowTextString(), std::string(TextTable::Text(TXT_OPTIONS_LANGUAGE)) + TextTable::Text(TXT_LANGUAGE_JAPANESE));
    EXPECT_EQ(d.SplashBox->GetCheck(), BF_CHECKED);
    EXPECT_EQ(d.SoundsBox->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(d.CellsBox->GetCheck(), BF_CHECKED);
    EXPECT_EQ(d.MagnetBox->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(d.SaveButton->GetWindowTextString(), TextTable::Text(TXT_OPTIONS_SAVE));
    EXPECT_EQ(d.LanguageButton->GetWindowTextString(), TextTable::Text(TXT_OPTIONS_CHANGE));
}

TEST_F(OptionsTest, OkAppliesAllAndStoresOnlySplashAndLanguage)
{
    App.PlaySounds = true;
    Run(SilenceAndFrench, [](TOptions& d) { Click(*d.ChildWithId(IDC_OPTIONS_OK)); });
    EXPECT_FALSE(App.PlaySounds);
    EXPECT_FALSE(App.ShowSplash);
    EXPECT_EQ(App.SavedLanguage, 2);
    // Only the saved language changes; the one in use stays English.
    EXPECT_EQ(App.Language, 1);
    EXPECT_EQ(Setting("Show splash"), Bytes{0});
    // The language is stored as four bytes, lowest first, so 2 is 2, 0, 0, 0; a switch takes one
    // byte.
    EXPECT_EQ(Setting("Language"), (Bytes{2, 0, 0, 0}));
    // Sounds were switched off in App, yet no value was written: OK leaves this setting missing.
    EXPECT_EQ(Setting("Play sounds"), std::nullopt);
    EXPECT_EQ(Setting("Show cells"), std::nullopt);
}

TEST_F(OptionsTest, OkWithoutChangesStillStoresSplashAndLanguage)
{
    // OK writes both values even when untouched, here splash on and language 1.
    Run([](TOptions&) {}, [](TOptions& d) { Click(*d.ChildWithId(IDC_OPTIONS_OK)); });
    EXPECT_EQ(Setting("Show splash"), Bytes{1});
    EXPECT_EQ(Setting("Language"), (Bytes{1, 0, 0, 0}));
}

TEST_F(OptionsTest, SaveAllAlsoStoresTheThreeSwitches)
{
    App.PlaySounds = true;
    Run(SilenceAndFrench, [](TOptions& d) { Click(*d.SaveButton); });
    EXPECT_FALSE(App.PlaySounds);
    EXPECT_EQ(Setting("Show splash"), Bytes{0});
    EXPECT_EQ(Setting("Language"), (Bytes{2, 0, 0, 0}));
    // Sounds are stored as changed, while cells and magnet were never touched and are stored with
    // their present value, off.
    EXPECT_EQ(Setting("Play sounds"), Bytes{0});
    EXPECT_EQ(Setting("Show cells"), Bytes{0});
    EXPECT_EQ(Setting("Magnet mouse"), Bytes{0});
}

TEST_F(OptionsTest, SaveAllReplacesTheSettingsFileOnce)
{
    App.PlaySounds = true;
    // Declared outside the block, so the count is still there once faults is gone. A save that
    // wrote the five values one by one would rename five times.
    int renames = 0;
    {
        testsupport::TFileFaults faults;
        faults.CountRenames(renames);
        Run(SilenceAndFrench, [](TOptions& d) { Click(*d.SaveButton); });
    }
    EXPECT_EQ(renames, 1) << "the five values land together or not at all";
    EXPECT_EQ(Setting("Play sounds"), Bytes{0});
    EXPECT_EQ(Setting("Language"), (Bytes{2, 0, 0, 0}));
}

TEST_F(OptionsTest, CancelEscapeAndEnterOnACheckBoxChangeNothing)
{
    // Way 0 is the cancel button, 1 is Escape and 2 is Enter, both pressed on a check box. Enter
    // there must not act as OK. Every way follows real edits, so unchanged values prove that the
    // edits were dropped.
    for (int way = 0; way < 3; ++way) {
        App.PlaySounds = true;
        Run(SilenceAndFrench, [way](TOptions& d) {
            if (way == 0)
                Click(*d.CancelButton);
            else
                PressKey(*d.CellsBox, way == 1 ? XKey::Escape : XKey::Return);
        });
        EXPECT_TRUE(App.PlaySounds) << way;
        EXPECT_TRUE(App.ShowSplash) << way;
        EXPECT_EQ(App.SavedLanguage, 1) << way;
        EXPECT_EQ(Setting("Show splash"), std::nullopt) << way;
        EXPECT_EQ(Setting("Language"), std::nullopt) << way;
    }
}

TEST_F(OptionsTest, LanguageDialogLeftByEscapeKeepsTheLanguageLine)
{
    TOptions d(&App, Frame, IDD_OPTIONS);
    ASSERT_TRUE(d.Create());
    // Escape first must keep language 1; the Japanese choice after it shows that the line does
    // change when a button is pressed.
    ChooseLanguage(d, 0);
    EXPECT_EQ(d.ChosenLanguage, 1);
    EXPECT_EQ(d.LanguageLine->GetWindowTextString(), std::string(TextTable::Text(TXT_OPTIONS_LANGUAGE)) + TextTable::Text(TXT_LANGUAGE_ENGLISH));
    ChooseLanguage(d, IDC_LANGUAGE_JAPANESE);
    EXPECT_EQ(d.ChosenLanguage, 3);
    EXPECT_EQ(d.LanguageLine->GetWindowTextString(), std::string(TextTable::Text(TXT_OPTIONS_LANGUAGE)) + TextTable::Text(TXT_LANGUAGE_JAPANESE));
}

TEST_F(OptionsTest, LanguageButtonsChooseAndEscapeLeavesNoChoice)
{
    struct Case { int button; int choice; };
    // The last case, button 0, leaves by Escape and expects choice 0, which no language uses.
    for (const Case& c : {Case{IDC_LANGUAGE_ENGLISH, 1}, {IDC_LANGUAGE_FRENCH, 2}, {IDC_LANGUAGE_JAPANESE, 3}, {0, 0}}) {
        TLanguage language(nullptr, IDD_LANGUAGE);
        RunModal(language, [&] {
            if (c.button)
                Click(*language.ChildWithId(c.button));
            else
                PressKey(language, XKey::Escape);
        });
        EXPECT_EQ(language.Choice, c.choice) << c.button;
    }
}

TEST_F(OptionsTest, LanguageLineIsBuiltInFull)
{
    // The line joins a label and a language name, both 149 bytes long here. Anything under 298
    // bytes means that the text was cut on the way.
    UseLongTexts(149);
    TOptions d(&App, Frame, IDD_OPTIONS);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.LanguageLine->GetWindowTextString().size(), 2u * 149);
}

}  // namespace
