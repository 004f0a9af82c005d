/*
 * Opens the two about boxes and the splash window and checks their sounds, their texts and the
 * ways they close. The sound tests run a box modally through SoundsOf, which returns what was
 * recorded between opening and closing. The text tests create the windows without a modal loop, so
 * the test can read their controls directly.
 */
#include <QWidget>

#include <string>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/about_lumo.h"
#include "dialogs/about_team.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/splash.h"
#include "platform/sound.h"
#include "platform/sound_sink.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using AboutTest = DialogFixture;

// Opens the box, lets leave end it, and returns the sounds it asked for.
template <class Box>
std::vector<TSoundRequest> SoundsOf(TLumoApplic& app, TWindow* parent, int resId,
                                    const std::function<void(Box&)>& leave)
{
    // Emptied before the box is built, so a sound made while opening would be returned too.
    ClearRecordedSounds();
    // The box type cannot be deduced from a lambda passed as std::function, so callers name it
    // explicitly.
    Box box(&app, parent, resId);
    DialogFixture::RunModal(box, [&] { leave(box); });
    EXPECT_FALSE(box.IsWindow());
    return RecordedSounds();
}

TEST_F(AboutTest, TheButtonPlaysTheSoundToItsEndWithSoundsOff)
{
    App.PlaySounds = false;
    const auto lumo = SoundsOf<TAboutLumo>(App, Frame, IDD_ABOUTLUMO, [](TAboutLumo& d) { Click(*d.CloseButton); });
    ASSERT_EQ(lumo.size(), 1u);
    EXPECT_EQ(lumo[0].Name, "IDWAV_ISEE");
    // SND_SYNC makes the call return after the sound has ended, so closing does not cut it short.
    // It plays even though PlaySounds is off.
    EXPECT_EQ(lumo[0].Flags, SND_SYNC | SND_MEMORY);
    EXPECT_TRUE(lumo[0].Played);
    EXPECT_GT(lumo[0].DurationMs, 0u);

    const auto team = SoundsOf<TAboutTeam>(App, Frame, IDD_ABOUTTEAM, [](TAboutTeam& d) { Click(*d.CloseButton); });
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0].Name, "IDWAV_APPLAUSE");
    EXPECT_EQ(team[0].Flags, SND_SYNC | SND_MEMORY);
    EXPECT_TRUE(team[0].Played);
}

TEST_F(AboutTest, EscapeAndEnterCloseSilently)
{
    for (unsigned key : {XKey::Escape, XKey::Return}) {
        // An empty record shows that the sound belongs to the button and not to closing as such.
        EXPECT_TRUE((SoundsOf<TAboutLumo>(App, Frame, IDD_ABOUTLUMO, [key](TAboutLumo& d) { PressKey(d, key); }).empty()));
        EXPECT_TRUE((SoundsOf<TAboutTeam>(App, Frame, IDD_ABOUTTEAM, [key](TAboutTeam& d) { PressKey(d, key); }).empty()));
    }
}

TEST_F(AboutTest, BlocksAreBuiltInFull)
{
    // Each entry ends with its own index, so a text that is cut or put in the wrong place changes
    // the comparison.
    UseLongTexts(149);
    TAboutLumo lumo(&App, Frame, IDD_ABOUTLUMO);
    ASSERT_TRUE(lumo.Create());
    EXPECT_EQ(lumo.Blocks[0]->GetWindowTextString(), std::string(TextTable::Text(TXT_ABOUTLUMO_NAME)) + "\n" + TextTable::Text(TXT_ABOUTLUMO_TAGLINE) +
                                                        "\n" + TextTable::Text(TXT_ABOUTLUMO_VERSION) + " " + TextTable::Text(TXT_ABOUTLUMO_MAKER));
    // Six texts of 149 bytes joined by five line breaks: 894 + 5 = 899.
    EXPECT_EQ(lumo.Blocks[1]->GetWindowTextString().size(), 6u * 149 + 5);

    TAboutTeam team(&App, Frame, IDD_ABOUTTEAM);
    ASSERT_TRUE(team.Create());
    // Each block takes three consecutive entries, so block 1 uses offsets 3, 4 and 5 from the
    // first.
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(team.Blocks[b]->GetWindowTextString(), std::string(TextTable::Text(TXT_ABOUTTEAM_BLOCKS + 3 * b)) + "\n" +
                                                            TextTable::Text(TXT_ABOUTTEAM_BLOCKS + 1 + 3 * b) + "\n" +
                                                            TextTable::Text(TXT_ABOUTTEAM_BLOCKS + 2 + 3 * b));
}

TEST_F(AboutTest, SplashHasNoTitleBarShowsItsLineOnTheSecondLineAndIgnoresClicks)
{
    TSplash splash(nullptr, IDD_SPLASH);
    ASSERT_TRUE(splash.Create());
    EXPECT_TRUE(splash.IsWindowVisible());
    // A thin border, no title bar, also under a window manager.
    EXPECT_TRUE(splash.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    // The leading line break leaves the first line empty and moves the text to the second.
    EXPECT_EQ(splash.TextLine->GetWindowTextString(), std::string("\n") + TextTable::Text(TXT_SPLASH_LINE));
    // Both the window and the text control on it are clicked, as either could receive the mouse.
    Click(splash);
    Click(*splash.TextLine);
    EXPECT_TRUE(splash.IsWindow());
    // Closed explicitly, since the clicks must have left it open.
    splash.CloseWindow(IDCANCEL);
    EXPECT_FALSE(splash.IsWindow());
}

}  // namespace
