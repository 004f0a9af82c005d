/*
 * Plays single moves for seat 1 on boards written as text and compares the board, the counts and
 * the recorded steps with what the move should leave. Start builds the board and takes its counts,
 * so it has to run before Choose, which applies a move in place and keeps its outcome in Move.
 * Successive choices therefore build on one another. Most tests end with ExpectCounts, which holds
 * the running counts in State against the board itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/board.h"
#include "board/choice.h"
#include "board/lumo_cell.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

// The rules on a board of their own, for seat 1: no window, no sound.
class Placement : public ::testing::Test {
protected:
    // The fixture's board, with the counts of what it holds.
    void Start(const std::string& fixture)
    {
        Position = FixtureBoard(fixture);
        // A test may call Start twice, so the counts begin afresh with the new board. Move is not
        // reset: until the next Choose it still describes the previous board.
        State = TGameState();
        CountWhatTheBoardHolds(*Position, State);
    }
    // Seat 1 chooses the cell; the board afterwards, as fixture text.
    std::string Choose(int column, int row)
    {
        Move = State.Apply(*Position, 1, *Position->CellAt(column, row));
        return DescribeBoard(*Position);
    }
    // Passes the expected text through the fixture reader, so its indentation and column padding
    // need not match what DescribeBoard writes.
    static std::string Board(const std::string& text) { return DescribeFixture(text); }
    void ExpectCounts()
    {
        // An empty string means that every check held; otherwise the text says what broke and is
        // printed with the board.
        const std::string broken = CheckBoardInvariants(*Position, State);
        EXPECT_TRUE(broken.empty()) << broken << DescribeBoard(*Position);
    }

    std::unique_ptr<TBoard> Position;
    TGameState State;
    TMoveSteps Move;
};

TEST_F(Placement, ClassifyChoiceFollowsTheFirstRuleThatApplies)
{
    // Digits are lumos by seat, "." is an empty cell, J a junction and * an owner-set cell.
    // Columns and rows count from 1 at the upper left, column first.
    Start(R"(
        111 111 .   J   .
        111 11  2   .   .
        .   1   .   .   *111
        .   .   .   .   111
    )");
    struct Case {
        int column, row, expected;
        const char* why;
    };
    // (1,1) and (2,1) hold the same three lumos; only the neighbours decide between setting the
    // owner and spreading. (2,1) has the empty (3,1) to its east.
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
        EXPECT_EQ(TRules::ClassifyChoice(*Position->CellAt(c.column, c.row), 1), c.expected) << c.why;
        EXPECT_EQ(TRules::IsChoosable(*Position->CellAt(c.column, c.row), 1), c.expected != ChoiceRefused) << c.why;
    }
}

TEST_F(Placement, AddingALumoFillsTheNextSlot)
{
    Start(R"(
        1  .  .
        11 .  2
    )");
    EXPECT_EQ(Choose(2, 1), Board("1 1 .\n11 . 2"));
    EXPECT_EQ(State.Lumos[0], 4);
    EXPECT_EQ(Move.Effect, ChoiceAdd);
    // The third lumo only fills the cell. It does not spread until it is chosen again.
    EXPECT_EQ(Choose(1, 2), Board("1 1 .\n111 . 2"));
    ExpectCounts();
}

TEST_F(Placement, RefusedChoiceChangesNothing)
{
    Start(R"(
        1 2 .
        . . .
    )");
    const std::string before = DescribeBoard(*Position);
    // Two grounds for refusal: (2,1) holds a foreign lumo, and (3,2) is empty but touches no lumo
    // of seat 1.
    for (auto [column, row] : {std::pair{2, 1}, {3, 2}}) {
        EXPECT_EQ(Choose(column, row), before);
        EXPECT_EQ(Move.Effect, ChoiceRefused);
        EXPECT_TRUE(Move.Steps.empty());
        EXPECT_EQ(State.Lumos[0], 1);
    }
}

TEST_F(Placement, OwnerOfAnEnclosedCornerIsSetWithoutChangingItsLumos)
{
    Start(R"(
        .   111 111
        .   2   111
    )");
    EXPECT_EQ(Choose(3, 1), Board(".   111 *111\n.   2   111"));
    EXPECT_EQ(State.OwnerPoints[0], 2);
    // Three full cells of three lumos, as before the move: setting an owner moves none.
    EXPECT_EQ(State.Lumos[0], 9);
    ExpectCounts();
}

TEST_F(Placement, SpreadIntoEmptyNeighboursLeavesOneLumo)
{
    Start(R"(
        .  .   .
        .  111 .
        .  .   2
    )");
    EXPECT_EQ(Choose(2, 2), Board(". 1 .\n1 1 1\n. 1 2"));
    // The chosen cell keeps one of its three lumos and each of the four neighbours gains one,
    // which makes 5.
    EXPECT_EQ(State.Lumos[0], 3 - 2 + 4);
    ExpectCounts();
}

TEST_F(Placement, SpreadAtDepthOneCapturesASingleLumoAndWeakensMore)
{
    Start(R"(
        .  2   .
        22 111 222
        .  3   .
    )");
    // A push of 1 takes one foreign lumo. The single 2 and 3 are emptied and replaced by a 1,
    // while 22 and 222 only shrink to 2 and 22.
    EXPECT_EQ(Choose(2, 2), Board(". 1 .\n2 1 22\n. 1 ."));
    EXPECT_EQ(State.Lumos[0], 3);
    EXPECT_EQ(State.Lumos[1], 3);
    EXPECT_EQ(State.Lumos[2], 0);
    ExpectCounts();
}

TEST_F(Placement, SpreadPassesThroughAWhollyOwnedNeighbourAtDepthTwo)
{
    // (2,2) spreads north into (2,1), which is wholly seat 1's and open to
    // the east and west: at depth 2 it keeps two lumos and pushes 2.
    Start(R"(
        .  111 22  .
        .  111 .   .
        .  .   .   222
        .  .   .   .
    )");
    // The push of 2 gives the empty (1,1) two lumos, but (3,1) loses both of its own and takes
    // just one in return.
    EXPECT_EQ(Choose(2, 2), Board(R"(
        11 11 1  .
        1  1  1  .
        .  1  .  222
        .  .  .  .)"));
    ExpectCounts();
}

TEST_F(Placement, SpreadAtDepthTwoCapturesTwoAndWeakensThree)
{
    Start(R"(
        222 111 22
        .   111 .
    )");
    EXPECT_EQ(Choose(2, 2), Board(R"(
        2   11 1
        1   1  1)"));
    // Of the five lumos, 222 loses two and keeps one; 22 loses both and is captured.
    EXPECT_EQ(State.Lumos[1], 1);
    ExpectCounts();
}

TEST_F(Placement, WhollyOwnedCellAtDepthThreeKeepsItsLumosAndFillsToThree)
{
    // A push of 3 stops at a full cell: the single 1 at (3,2) gains two. The foreign 222 at (1,2)
    // loses all three and takes one.
    Start(R"(
        .   .   .   .
        222 111 1   .
        .   111 .   .
        .   111 .   .
    )");
    // (2,4) spreads north to (2,3) at depth 2, which goes on north to (2,2) at
    // depth 3: (2,2) keeps its three lumos and pushes 3 into its neighbours.
    EXPECT_EQ(Choose(2, 4), Board(R"(
        .   111 .   .
        1   111 111 .
        11  11  11  .
        1   1   1   .)"));
    EXPECT_EQ(State.Lumos[1], 0);
    ExpectCounts();
}

TEST_F(Placement, EmptyJunctionFillsAtOnceAndAFullOneIsLeftAlone)
{
    Start(R"(
        J    J    J222
        .    111  .
    )");
    EXPECT_EQ(Choose(2, 2), Board(R"(
        J    J111 J222
        1    1    1)"));
    // One stays in the chosen cell, three fill the junction above it and two go to the sides. The
    // junctions at (1,1) and (3,1) do not touch the chosen cell and stay as they were.
    EXPECT_EQ(State.Lumos[0], 1 + 3 + 2);
    ExpectCounts();
}

TEST_F(Placement, OwnJunctionPassesTheWalkOnWithoutLosingLumos)
{
    Start(R"(
        .    .     .
        .    J111  .
        .    111   .
    )");
    // The junction keeps its three and pushes 2 to the north, east and west, as a wholly owned
    // cell at depth 2 does.
    EXPECT_EQ(Choose(2, 3), Board(R"(
        .    11    .
        11   J111  11
        1    1     1)"));
    ExpectCounts();
}

TEST_F(Placement, OwnerSetCellsAreNeitherChangedNorPassed)
{
    Start(R"(
        .    *222  .
        .    111   .
        .    .     .
    )");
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
    Start(R"(
        111  111  .
        *111 .    .
    )");
    EXPECT_EQ(Choose(2, 1), Board(R"(
        111  1    1
        *111 1    .)"));
    ExpectCounts();
}

// What the view replays, in order: the spreading cell gives up two lumos
// silently, the captured cell loses its lumo (the removal sound, once more for
// the capture) and takes one of seat 1's.
TEST_F(Placement, SpreadSaysWhatChangedInOrderWithTheSlotsAfterEachStep)
{
    Start("111 2 22");
    Choose(1, 1);
    struct Step {
        TSlotStep::TWhat what;
        int column;
        // -1 stands for an empty slot.
        int slots[3];
    };
    const Step expected[] = {
        {TSlotStep::Give, 1, {1, -1, -1}},
        {TSlotStep::Remove, 2, {-1, -1, -1}},
        {TSlotStep::Captured, 2, {-1, -1, -1}},
        {TSlotStep::Set, 2, {1, -1, -1}},
    };
    // Stops the test here on a wrong count, since the loop below would read past the end of a
    // shorter list.
    ASSERT_EQ(Move.Steps.size(), std::size(expected)) << DescribeBoard(*Position);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The slots come from the step, not the cell: by now the cell shows the end of the move,
        // and (2,1) would read 1 at all three of its steps.
        const TSlotStep& step = Move.Steps[i];
        EXPECT_EQ(step.What, expected[i].what) << i;
        EXPECT_EQ(step.Cell, Position->CellAt(expected[i].column, 1)) << i;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(step.Slots[k], expected[i].slots[k]) << i << ' ' << k;
    }
}

TEST_F(Placement, JunctionFillAndOwnerSetAreStepsOfTheirOwn)
{
    Start("J 111");
    Choose(2, 1);
    ASSERT_EQ(Move.Steps.size(), 2u);
    EXPECT_EQ(Move.Steps[0].What, TSlotStep::Give);
    // Three lumos arrive in the junction as one step, not as three Set steps.
    EXPECT_EQ(Move.Steps[1].What, TSlotStep::FillJunction);
    EXPECT_EQ(Move.Steps[1].Cell, Position->CellAt(1, 1));

    // Both neighbours of (1,1) are full and seat 1's, so the same choice now sets the owner and no
    // lumo is given up.
    Start("111 111\n111 111");
    Choose(1, 1);
    ASSERT_EQ(Move.Steps.size(), 1u);
    EXPECT_EQ(Move.Steps[0].What, TSlotStep::SetOwner);
    EXPECT_EQ(Move.Steps[0].OwnerSet, 1);
}

TEST_F(Placement, ACopyOfTheBoardPlaysWithoutTouchingTheOriginal)
{
    Start("111 . .\n. . 2");
    const TBoard copy(*Position);
    const std::string before = DescribeBoard(copy);
    Choose(1, 1);
    EXPECT_EQ(DescribeBoard(copy), before);
    EXPECT_NE(DescribeBoard(*Position), before);
    // The links between cells must lead within the copy; pointers copied as they are would still
    // lead to the original's cells.
    EXPECT_EQ(copy.CellAt(2, 1)->West, copy.CellAt(1, 1));
    EXPECT_EQ(copy.CellAt(2, 1)->Pos->Cell, copy.CellAt(2, 1));
}

TEST_F(Placement, VisitedFlagsAreClearedAfterASpread)
{
    Start(R"(
        111 111 .
        111 .   .
    )");
    // (1,2) is full and open to the east, so this choice spreads and does not set an owner.
    Choose(1, 2);
    ExpectCounts();   // includes: no cell still visited
}

}  // namespace
