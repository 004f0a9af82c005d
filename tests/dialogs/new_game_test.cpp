/*
 * Drives the new game dialog through its real list widgets, slider and buttons, and checks both
 * what it offers and what it writes to the game. Open fixes the screen width and creates a
 * modeless dialog; PlayerChooses then imitates a user's pick, and Items and Selected read the
 * lists back. The board size and player counts live in the zone's game area and the level in its
 * dispatcher, so tests set these before opening and compare them after Start or Cancel.
 */
#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "board/game_area.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/new_game.h"
#include "platform/system_metrics.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/gui_helpers.h"

namespace {

std::vector<std::string> Items(const TComboBox& box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.GetCount(); ++i)
        items.push_back(box.GetString(i));
    return items;
}

std::string Selected(const TComboBox& box)
{
    return box.GetString(box.GetSelIndex());
}

// The player opens the list (which tells the dialog first), picks an entry
// and confirms it: the list widget's own signals, as a click in its popup
// gives them, reach the dialog through the layer.
void PlayerChooses(TComboBox& box, const std::string& entry)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run and may fail as well.
    auto* widget = qobject_cast<QComboBox*>(box.GetWidget());
    ASSERT_NE(widget, nullptr);
    // Opening comes first because the dialog reacts to it: the size list goes back to the size in
    // use. A choice made before the popup opened would be lost.
    widget->showPopup();
    int index = -1;
    // The search goes by text, so a caller must give the entry exactly, with its padding and any
    // resolution mark. If nothing matches, index stays -1 and the assertion below reports the
    // entry.
    for (int i = 0; i < box.GetCount(); ++i)
        if (box.GetString(i) == entry)
            index = i;
    ASSERT_GE(index, 0) << entry;
    widget->hidePopup();
    widget->setCurrentIndex(index);
    // Qt emits activated only for a user's action, not for setCurrentIndex, so without this line
    // the dialog would not hear of the choice.
    emit widget->activated(index);
    DialogFixture::Pump();
}

class NewGameTest : public DialogFixture {
protected:
    // A modeless dialog on a screen of that width, with the set-up in use.
    TNewGame& Open(int screenWidth = 1280)
    {
        // The width is set before the dialog exists because the size list is marked according to
        // it when the dialog opens.
        OverrideSystemMetric(SM_CXSCREEN, screenWidth);
        Dialog = std::make_unique<TNewGame>(&App, Frame, IDD_NEWGAME);
        EXPECT_TRUE(Dialog->Create());
        Pump();
        return *Dialog;
    }

    TGameArea& Area() { return *Zone->GameArea; }
    TDispatcher& Dispatcher() { return *Zone->Dispatcher; }

    std::unique_ptr<TNewGame> Dialog;
};

TEST_F(NewGameTest, OpensWithTheStartUpSetUp)
{
    TNewGame& d = Open();
    EXPECT_EQ(Selected(*d.SizeList), " 5x 7");
    EXPECT_EQ(Items(*d.HumanList), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(Selected(*d.HumanList), "1");
    EXPECT_EQ(Items(*d.ComputerList), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Selected(*d.ComputerList), "1");
    EXPECT_EQ(d.LevelSlider->GetPosition(), 50);
    // Position 50 goes with level 2, whose name is the second of the level texts, hence the offset
    // of 1.
    EXPECT_EQ(d.LevelName->GetWindowTextString(), TextTable::Text(TXT_LEVELS + 1));
    EXPECT_EQ(d.Labels[0]->GetWindowTextString(), TextTable::Text(TXT_NEWGAME_LABELS));
    EXPECT_EQ(d.StartButton->GetWindowTextString(), TextTable::Text(TXT_NEWGAME_APPLY));
    EXPECT_EQ(d.CancelButton->GetWindowTextString(), TextTable::Text(TXT_CANCEL));
}

TEST_F(NewGameTest, SizeListMarksTheSizesTheScreenIsTooNarrowFor)
{
    // A size carries the resolution it needs as long as the screen is narrower. At 800 the 11x15
    // entry loses its mark and 15x19 keeps it; at 1024 both are plain.
    struct Case { int width; std::vector<std::string> sizes; };
    for (const Case& c : {
             Case{640, {" 5x 7", " 7x 9", " 9x11", "11x15 (800x600)", "15x19 (1024x768)"}},
             Case{800, {" 5x 7", " 7x 9", " 9x11", "11x15", "15x19 (1024x768)"}},
             Case{1024, {" 5x 7", " 7x 9", " 9x11", "11x15", "15x19"}},
         }) {
        TNewGame& d = Open(c.width);
        EXPECT_EQ(Items(*d.SizeList), c.sizes) << c.width;
        // Destroys this dialog before the next pass changes the screen width and builds another.
        Dialog.reset();
    }
}

TEST_F(NewGameTest, AMarkedSizeGivesWayToTheLargestThatFits)
{
    // A marked choice falls back to the largest unmarked size, not just to the next smaller one:
    // at 640, 15x19 passes over 11x15, which is marked too, and ends at 9x11. Sizes that fit stay
    // as chosen.
    struct Case { int width; const char* chosen; const char* selected; };
    for (const Case& c : {Case{800, "15x19 (1024x768)", "11x15"}, Case{640, "15x19 (1024x768)", " 9x11"},
                          Case{640, "11x15 (800x600)", " 9x11"}, Case{1024, "15x19", "15x19"},
                          Case{640, " 7x 9", " 7x 9"}}) {
        TNewGame& d = Open(c.width);
        PlayerChooses(*d.SizeList, c.chosen);
        EXPECT_EQ(Selected(*d.SizeList), c.selected) << c.width << " " << c.chosen;
        Dialog.reset();
    }
}

TEST_F(NewGameTest, AMarkedBoardInUseStaysChosenAndIsKept)
{
    // The board is set directly, past the dialog, to a size that a 640 screen marks. The fallback
    // applies to a choice made in the list, not to the size already in use.
    Area().Rows = 11;
    Area().Columns = 15;
    TNewGame& d = Open(640);
    EXPECT_EQ(Selected(*d.SizeList), "11x15 (800x600)");
    d.StartButton->Click();
    Pump();
    EXPECT_EQ(Area().Rows, 11);
    EXPECT_EQ(Area().Columns, 15);
}

TEST_F(NewGameTest, OpeningTheSizeListAgainSelectsTheSizeInUse)
{
    TNewGame& d = Open();
    PlayerChooses(*d.SizeList, " 9x11");
    EXPECT_EQ(Selected(*d.SizeList), " 9x11");
    auto* list = qobject_cast<QComboBox*>(d.SizeList->GetWidget());
    // The pick of 9x11 has not been applied, so the game area still has 5 rows and 7 columns, and
    // opening the list returns to that.
    list->showPopup();
    EXPECT_EQ(Selected(*d.SizeList), " 5x 7");
    list->hidePopup();
}

TEST_F(NewGameTest, ChangingTheHumanCountOffersOnlyTwoOrFourSeats)
{
    // Humans and computers must add up to 2 or 4, which limits the computer choices. The former
    // total is kept where possible: 1 human and 3 computers make 4, so 0 humans select 4
    // computers; 1 and 1 make 2, so 0 humans select 2. With 3 or 4 humans a single choice remains.
    struct Case { int computersBefore; const char* humans; std::vector<std::string> choices; const char* chosen; };
    for (const Case& c : {
             Case{3, "0", {"2", "4"}, "4"},
             Case{1, "0", {"2", "4"}, "2"},
             Case{1, "3", {"1"}, "1"},
             Case{3, "4", {"0"}, "0"},
             Case{1, "1", {"1", "3"}, "1"},
             Case{3, "2", {"0", "2"}, "2"},
             Case{1, "2", {"0", "2"}, "0"},
         }) {
        TNewGame& d = Open();
        // The computer count goes first, while one human is still selected and the list offers 1
        // and 3. The change of humans then rebuilds that list.
        PlayerChooses(*d.ComputerList, std::to_string(c.computersBefore));
        PlayerChooses(*d.HumanList, c.humans);
        EXPECT_EQ(Items(*d.ComputerList), c.choices) << c.computersBefore << " then " << c.humans;
        EXPECT_EQ(Selected(*d.ComputerList), c.chosen) << c.computersBefore << " then " << c.humans;
        Dialog.reset();
    }
}

TEST_F(NewGameTest, SliderStepsOneStopAtATimeAndStopsAtBothEnds)
{
    Dispatcher().Level = 1;
    TNewGame& d = Open();
    // The steps build on each other, starting from position 0 for level 1. The stops are 0, 50 and
    // 100 with texts 15, 16 and 17; line and page codes both move one stop, and SB_THUMBTRACK
    // moves nothing.
    struct Step { UINT code; int position; int text; };
    for (const Step& s : {Step{SB_LINELEFT, 0, 15}, Step{SB_PAGELEFT, 0, 15}, Step{SB_PAGERIGHT, 50, 16},
                          Step{SB_LINERIGHT, 100, 17}, Step{SB_LINERIGHT, 100, 17}, Step{SB_PAGERIGHT, 100, 17},
                          Step{SB_THUMBTRACK, 100, 17}, Step{SB_LINELEFT, 50, 16}}) {
        d.LevelSlider->Step(s.code);
        Pump();
        EXPECT_EQ(d.LevelSlider->GetPosition(), s.position) << "code " << s.code;
        EXPECT_EQ(d.LevelName->GetWindowTextString(), TextTable::Text(s.text)) << "code " << s.code;
    }
}

TEST_F(NewGameTest, StartAppliesTheChoicesToAFreshEmptyBoard)
{
    Dispatcher().NewGame();
    Pump();
    // Read after NewGame, so the comparison at the end covers just what the dialog does to the
    // score file.
    const auto scoresBefore = std::filesystem::exists(TLumoApplic::HighScoreFile);
    TNewGame& d = Open();
    PlayerChooses(*d.SizeList, " 9x11");
    PlayerChooses(*d.HumanList, "2");
    PlayerChooses(*d.ComputerList, "2");
    d.LevelSlider->Step(SB_LINERIGHT);
    d.StartButton->Click();
    Pump();

    // Closing ends the window but not the object, which Dialog still owns, so d remains valid
    // here.
    EXPECT_FALSE(d.IsWindow());
    EXPECT_EQ(Area().Rows, 9);
    EXPECT_EQ(Area().Columns, 11);
    EXPECT_EQ(Area().HumanPlayers, 2);
    EXPECT_EQ(Area().ComputerPlayers, 2);
    // One step right from the middle stop, level 2, gives level 3.
    EXPECT_EQ(Dispatcher().Level, 3);
    EXPECT_EQ(Dispatcher().SeatCount, 4);
    EXPECT_EQ(Dispatcher().Running, 0);
    // PosAt takes the column before the row, so this is the far corner of 9 rows by 11 columns.
    // The earlier board of 5 by 7 had no such position.
    EXPECT_NE(Area().PosAt(11, 9), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(std::filesystem::exists(TLumoApplic::HighScoreFile), scoresBefore);
}

TEST_F(NewGameTest, CancelByButtonEscapeOrEnterChangesNothing)
{
    enum Way { Button, Escape, Enter };
    for (Way way : {Button, Escape, Enter}) {
        // These dialogs do not go through Open, so the width is set here. On a narrow screen the
        // entry would carry a mark and PlayerChooses would not find plain 15x19.
        OverrideSystemMetric(SM_CXSCREEN, 1280);
        TNewGame d(&App, Frame, IDD_NEWGAME);
        RunModal(d, [&] {
            PlayerChooses(*d.SizeList, "15x19");
            PlayerChooses(*d.HumanList, "0");
            d.LevelSlider->Step(SB_LINERIGHT);
            if (way == Button)
                d.CancelButton->Click();
            else
                PressKey(*d.SizeList, way == Escape ? XKey::Escape : XKey::Return);
        });
        // The start-up set-up must survive all three ways out, although size, humans and level
        // were changed in the dialog.
        EXPECT_EQ(Area().Rows, 5) << way;
        EXPECT_EQ(Area().Columns, 7) << way;
        EXPECT_EQ(Area().HumanPlayers, 1) << way;
        EXPECT_EQ(Area().ComputerPlayers, 1) << way;
        EXPECT_EQ(Dispatcher().Level, 2) << way;
    }
}

}  // namespace
