#include <gtest/gtest.h>

#include "board/choice.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "platform/sound_sink.h"
#include "rules/dispatcher.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

class Placement : public ::testing::Test {
protected:
    // Seat 1 chooses the cell; the board afterwards, as fixture text.
    std::string Choose(int column, int row)
    {
        game.Choose(column, row);
        return DescribeBoard(*game.Area);
    }
    static std::string Board(const std::string& text) { return DescribeFixture(text); }
    void ExpectCounts()
    {
        const std::string broken = CheckBoardInvariants(*game.Area, *game.Dispatcher);
        EXPECT_TRUE(broken.empty()) << broken << DescribeBoard(*game.Area);
    }

    TGameHarness game;
};

TEST_F(Placement, ClassifyChoiceFollowsTheFirstRuleThatApplies)
{
    game.StartFixtureGame(R"(
        111 111 .   J   .
        111 11  2   .   .
        .   1   .   .   *111
        .   .   .   .   111
    )", 2);
    struct Case {
        int column, row, expected;
        const char* why;
    };
    for (auto c : {Case{1, 1, ChoiceSetOwner, "wholly owned and closed in"},
                   {2, 1, ChoiceSpread, "wholly owned, open to the east"},
                   {2, 2, ChoiceAdd, "partly own"},
                   {3, 2, ChoiceRefused, "foreign lumo"},
                   {3, 1, ChoiceAdd, "empty next to own lumos"},
                   {4, 1, ChoiceRefused, "junction"},
                   {5, 3, ChoiceRefused, "owner-set"},
                   {4, 2, ChoiceRefused, "empty, next to nothing of seat 1's"},
                   {5, 2, ChoiceAdd, "empty next to an owner-set cell of seat 1"},
                   {3, 4, ChoiceRefused, "far away"}}) {
        EXPECT_EQ(game.Dispatcher->ClassifyChoice(game.Cell(c.column, c.row)), c.expected) << c.why;
        EXPECT_EQ(game.Dispatcher->IsChoosable(game.Cell(c.column, c.row)), c.expected != ChoiceRefused) << c.why;
    }
}

TEST_F(Placement, AddingALumoFillsTheNextSlot)
{
    game.StartFixtureGame(R"(
        1  .  .
        11 .  2
    )", 2);
    EXPECT_EQ(Choose(2, 1), Board("1 1 .\n11 . 2"));
    EXPECT_EQ(game.Dispatcher->Lumos[0], 4);
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 2);
    game.Dispatcher->CurrentSeat.Value = 1;
    EXPECT_EQ(Choose(1, 2), Board("1 1 .\n111 . 2"));
    ExpectCounts();
}

TEST_F(Placement, RefusedChoiceChangesNothingAndAsksTheSameSeatAgain)
{
    game.StartFixtureGame(R"(
        1 2 .
        . . .
    )", 2);
    const std::string before = DescribeBoard(*game.Area);
    for (auto [column, row] : {std::pair{2, 1}, {3, 2}}) {
        EXPECT_EQ(Choose(column, row), before);
        EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
        EXPECT_EQ(game.Dispatcher->Lumos[0], 1);
    }
}

TEST_F(Placement, OwnerOfAnEnclosedCornerIsSetWithoutChangingItsLumos)
{
    game.StartFixtureGame(R"(
        .   111 111
        .   2   111
    )", 2);
    EXPECT_EQ(Choose(3, 1), Board(".   111 *111\n.   2   111"));
    EXPECT_EQ(game.Dispatcher->OwnerPoints[0], 2);
    EXPECT_EQ(game.Dispatcher->Lumos[0], 9);
    ExpectCounts();
}

TEST_F(Placement, SpreadIntoEmptyNeighboursLeavesOneLumo)
{
    game.StartFixtureGame(R"(
        .  .   .
        .  111 .
        .  .   2
    )", 2);
    EXPECT_EQ(Choose(2, 2), Board(". 1 .\n1 1 1\n. 1 2"));
    EXPECT_EQ(game.Dispatcher->Lumos[0], 3 - 2 + 4);
    ExpectCounts();
}

TEST_F(Placement, SpreadAtDepthOneCapturesASingleLumoAndWeakensMore)
{
    game.StartFixtureGame(R"(
        .  2   .
        22 111 222
        .  3   .
    )", 4);
    EXPECT_EQ(Choose(2, 2), Board(". 1 .\n2 1 22\n. 1 ."));
    EXPECT_EQ(game.Dispatcher->Lumos[0], 3);
    EXPECT_EQ(game.Dispatcher->Lumos[1], 3);
    EXPECT_EQ(game.Dispatcher->Lumos[2], 0);
    ExpectCounts();
}

TEST_F(Placement, SpreadPassesThroughAWhollyOwnedNeighbourAtDepthTwo)
{
    // (2,2) spreads north into (2,1), which is wholly seat 1's and open to
    // the east and west: at depth 2 it keeps two lumos and pushes 2.
    game.StartFixtureGame(R"(
        .  111 22  .
        .  111 .   .
        .  .   .   222
        .  .   .   .
    )", 2);
    EXPECT_EQ(Choose(2, 2), Board(R"(
        11 11 1  .
        1  1  1  .
        .  1  .  222
        .  .  .  .)"));
    ExpectCounts();
}

TEST_F(Placement, SpreadAtDepthTwoCapturesTwoAndWeakensThree)
{
    game.StartFixtureGame(R"(
        222 111 22
        .   111 .
    )", 2);
    EXPECT_EQ(Choose(2, 2), Board(R"(
        2   11 1
        1   1  1)"));
    EXPECT_EQ(game.Dispatcher->Lumos[1], 1);
    ExpectCounts();
}

TEST_F(Placement, WhollyOwnedCellAtDepthThreeKeepsItsLumosAndFillsToThree)
{
    game.StartFixtureGame(R"(
        .   .   .   .
        222 111 1   .
        .   111 .   .
        .   111 .   .
    )", 2);
    // (2,4) spreads north to (2,3) at depth 2, which goes on north to (2,2) at
    // depth 3: (2,2) keeps its three lumos and pushes 3 into its neighbours.
    EXPECT_EQ(Choose(2, 4), Board(R"(
        .   111 .   .
        1   111 111 .
        11  11  11  .
        1   1   1   .)"));
    EXPECT_EQ(game.Dispatcher->Lumos[1], 0);
    ExpectCounts();
}

TEST_F(Placement, EmptyJunctionFillsAtOnceAndAFullOneIsLeftAlone)
{
    game.StartFixtureGame(R"(
        J    J    J222
        .    111  .
    )", 2);
    EXPECT_EQ(Choose(2, 2), Board(R"(
        J    J111 J222
        1    1    1)"));
    EXPECT_EQ(game.Dispatcher->Lumos[0], 1 + 3 + 2);
    ExpectCounts();
}

TEST_F(Placement, OwnJunctionPassesTheWalkOnWithoutLosingLumos)
{
    game.StartFixtureGame(R"(
        .    .     .
        .    J111  .
        .    111   .
    )", 2);
    EXPECT_EQ(Choose(2, 3), Board(R"(
        .    11    .
        11   J111  11
        1    1     1)"));
    ExpectCounts();
}

TEST_F(Placement, OwnerSetCellsAreNeitherChangedNorPassed)
{
    game.StartFixtureGame(R"(
        .    *222  .
        .    111   .
        .    .     .
    )", 2);
    EXPECT_EQ(Choose(2, 2), Board(R"(
        .    *222  .
        1    1     1
        .    1     .)"));
    ExpectCounts();
}

TEST_F(Placement, DeadEndNeighbourKeepsItsLumos)
{
    // (1,1) is wholly seat 1's and its only open neighbour is the spreading
    // cell itself, (2,1): the walk does not enter it.
    game.StartFixtureGame(R"(
        111  111  .
        *111 .    .
    )", 2);
    EXPECT_EQ(Choose(2, 1), Board(R"(
        111  1    1
        *111 1    .)"));
    ExpectCounts();
}

TEST_F(Placement, CaptureSoundsTheRemovalTwiceThenTheSet)
{
    game.StartFixtureGame("111 2 22", 2);
    game.App.PlaySounds = true;
    ClearRecordedSounds();
    Choose(1, 1);
    std::vector<std::string> names;
    for (const TSoundRequest& r : RecordedSounds())
        names.push_back(r.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"IDWAV_LUMODEL", "IDWAV_LUMODEL", "IDWAV_LUMOSET"}));
}

TEST_F(Placement, VisitedFlagsAreClearedAfterASpread)
{
    game.StartFixtureGame(R"(
        111 111 .
        111 .   .
    )", 2);
    Choose(1, 2);
    ExpectCounts();   // includes: no cell still visited
}

}  // namespace
