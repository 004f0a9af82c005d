/*
 * Checks how TLumoApplic moves its settings between its fields and the registry key, which here is
 * a file the tests can write and inspect. A test installs the key or leaves it out, seeds values
 * through Store or as raw text, calls ReadSettings or SaveSettings on a fresh application object,
 * and then looks at the fields, the stored bytes and the recorded message boxes. Reading reports a
 * missing key in a box, while saving without one stays silent. Saving is split into two groups,
 * chosen by the bool argument.
 */
#include "app/lumo_applic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/text_table.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "tests/app/app_fixture.h"

namespace {

using Bytes = std::vector<BYTE>;

class SettingsTest : public AppFixture {};

TEST_F(SettingsTest, EmptyKeyReadsEveryFlagOnAndTheLanguageAsEnglish)
{
    InstallKey();
    TLumoApplic app;
    app.ShowSplash = app.PlaySounds = app.ShowCells = app.MagnetMouse = true;
    app.Language = NoLanguageChosen;
    // An installed key without values still counts as a successful read; only the language needs
    // correcting, from NoLanguageChosen to 1.
    ASSERT_TRUE(app.ReadSettings());
    EXPECT_TRUE(app.ShowSplash && app.PlaySounds && app.ShowCells && app.MagnetMouse);
    EXPECT_EQ(app.Language, 1);
    EXPECT_EQ(app.SavedLanguage, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SettingsTest, MissingKeyIsReportedWithTexts48And49AndNotCreated)
{
    LoadNumberedTexts();
    TLumoApplic app;
    EXPECT_FALSE(app.ReadSettings());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, "text 48\ntext 49");
    EXPECT_EQ(Boxes()[0].Caption, "text 29");
    EXPECT_EQ(Boxes()[0].Owner, nullptr);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

TEST_F(SettingsTest, KeyThatIsAPipeOrAFolderIsReportedLikeAMissingOne)
{
    LoadNumberedTexts();
    std::filesystem::create_directories(KeyFile().parent_path());
    for (const bool pipe : {true, false}) {
        // Both leftovers of the pipe pass must go: its box would make the count 2, and the pipe
        // would stop the folder from being created.
        testsupport::ClearMessageBoxes();
        std::filesystem::remove_all(KeyFile());
        // Nobody writes to this pipe, so a plain blocking open for reading would hang the test
        // instead of failing it.
        ASSERT_TRUE(pipe ? ::mkfifo(KeyFile().c_str(), 0600) == 0 : std::filesystem::create_directory(KeyFile()));
        TLumoApplic app;
        EXPECT_FALSE(app.ReadSettings()) << pipe;
        ASSERT_EQ(Boxes().size(), 1u) << pipe;
        EXPECT_EQ(Boxes()[0].Text, "text 48\ntext 49");
    }
}

TEST_F(SettingsTest, HandEditWithTyposReadsTheOtherLinesAndKeepsTheTyposWhenSaving)
{
    InstallKey();
    const std::string typos = "\"Language\"=hex:3,00,00,00\nPlay sounds = off\n";
    // Names match without regard to case, so "Language" with 1 and "language" with 2 are the same
    // value, and the later line gives 2.
    std::ofstream(KeyFile(), std::ios::binary)
        << "\"Show splash\"=hex:00\n" + typos + "\"Language\"=hex:01,00,00,00\n\"language\"=hex:02,00,00,00\n";
    LoadNumberedTexts();
    TLumoApplic app;
    ASSERT_TRUE(app.ReadSettings());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(app.ShowSplash);
    EXPECT_TRUE(app.PlaySounds) << "the line that does not parse is as good as absent";
    EXPECT_EQ(app.Language, 2) << "the last of two lines counts";

    app.PlaySounds = false;
    app.SaveSettings(false);
    std::ifstream in(KeyFile(), std::ios::binary);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    // Both bad lines are searched for as one block, so saving must keep their text, their order
    // and their adjacency.
    EXPECT_NE(saved.find(typos), std::string::npos) << saved;
    EXPECT_EQ(Query("Play sounds"), Bytes{0});
    EXPECT_EQ(Query("Language"), (Bytes{2, 0, 0, 0}));
}

TEST_F(SettingsTest, StoredValuesAreReadAndAnyNonZeroByteIsOn)
{
    InstallKey();
    Store("Show splash", {0});
    // A 2 tells "not zero" apart from "equal to 1".
    Store("Play sounds", {2});
    Store("Show cells", {0});
    Store("Magnet mouse", {1});
    Store("Language", {3, 0, 0, 0});
    TLumoApplic app;
    ASSERT_TRUE(app.ReadSettings());
    EXPECT_FALSE(app.ShowSplash);
    EXPECT_TRUE(app.PlaySounds);
    EXPECT_FALSE(app.ShowCells);
    EXPECT_TRUE(app.MagnetMouse);
    EXPECT_EQ(app.Language, 3);
    EXPECT_EQ(app.SavedLanguage, 3);
}

TEST_F(SettingsTest, LanguageOutsideOneToThreeReadsAsEnglish)
{
    // 5 is what NoLanguageChosen holds, so even that value, when stored, reads as English.
    for (BYTE stored : {BYTE(7), BYTE(0), BYTE(5)}) {
        InstallKey();
        Store("Language", {stored, 0, 0, 0});
        TLumoApplic app;
        ASSERT_TRUE(app.ReadSettings());
        EXPECT_EQ(app.Language, 1) << int(stored);
        // SavedLanguage is what SaveSettings(true) stores, so it has to be corrected along with
        // Language.
        EXPECT_EQ(app.SavedLanguage, 1) << int(stored);
    }
}

TEST_F(SettingsTest, ValueLongerThanItsFieldLeavesTheFieldAsItWas)
{
    InstallKey();
    // Each value is one byte too long. Taking just the leading bytes would turn the splash off and
    // give language 2, so the expected results show that neither value was used in part.
    Store("Show splash", {0, 0});
    Store("Language", {2, 0, 0, 0, 0});
    TLumoApplic app;
    app.ShowSplash = true;
    app.Language = NoLanguageChosen;
    ASSERT_TRUE(app.ReadSettings());
    EXPECT_TRUE(app.ShowSplash);
    EXPECT_EQ(app.Language, 1) << "5 stayed, and 5 is no language";
}

TEST_F(SettingsTest, FirstGroupStoresShowSplashAndTheSavedLanguageOnly)
{
    InstallKey();
    TLumoApplic app;
    app.ShowSplash = false;
    // The two language fields differ on purpose: the stored 2 shows that SavedLanguage is written,
    // not Language.
    app.Language = 1;
    app.SavedLanguage = 2;
    app.SaveSettings(true);
    EXPECT_EQ(Query("Show splash"), Bytes{0});
    EXPECT_EQ(Query("Language"), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(Query("Play sounds"), std::nullopt);
    EXPECT_EQ(Query("Show cells"), std::nullopt);
    EXPECT_EQ(Query("Magnet mouse"), std::nullopt);
}

TEST_F(SettingsTest, SecondGroupStoresThePlayFlagsOnly)
{
    InstallKey();
    TLumoApplic app;
    app.PlaySounds = false;
    app.ShowCells = true;
    app.MagnetMouse = false;
    app.SaveSettings(false);
    EXPECT_EQ(Query("Play sounds"), Bytes{0});
    EXPECT_EQ(Query("Show cells"), Bytes{1});
    EXPECT_EQ(Query("Magnet mouse"), Bytes{0});
    EXPECT_EQ(Query("Show splash"), std::nullopt);
    EXPECT_EQ(Query("Language"), std::nullopt);
}

TEST_F(SettingsTest, SavingWithoutTheKeyCreatesNothingAndSaysNothing)
{
    TLumoApplic app;
    app.SaveSettings(true);
    app.SaveSettings(false);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
