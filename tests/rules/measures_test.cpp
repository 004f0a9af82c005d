/*
 * Checks the four board measures, Influence, ChainLength, ForeignInReach and DiagonalTerm, on
 * small drawn boards. The helpers build the board from its drawing, pick the start cell and run
 * one measure for seat 1. In a drawing the digits are lumos of that seat, a dot is an empty cell,
 * a star marks an owner-set cell and J a junction. Columns and rows count from 1 at the top left.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "rules/measures.h"
#include "tests/board/board_fixture.h"

namespace {

// The measures read a board of their own, for seat 1 here.
class Measures : public ::testing::Test {
protected:
    // Replaces the current board, so a cell reference from an earlier call is no longer valid
    // after this one.
    TLumoCell& At(const std::string& fixture, int column, int row)
    {
        Board = FixtureBoard(fixture);
        return *Board->CellAt(column, row);
    }
    int InfluenceAt(const std::string& fixture, int column, int row)
    {
        return TMeasures::Influence(At(fixture, column, row), 1, 'X', 0);
    }
    int ChainAt(const std::string& fixture, int column, int row)
    {
        return TMeasures::ChainLength(At(fixture, column, row), 1, 'X', 0);
    }
    bool ReachAt(const std::string& fixture, int column, int row)
    {
        return TMeasures::ForeignInReach(At(fixture, column, row), 1);
    }

    // Owns the cells that At hands out, and so has to outlive the call that measures them.
    std::unique_ptr<TBoard> Board;
};

TEST_F(Measures, InfluenceCountsOwnLumosWithinTwoStepsEachCellOnce)
{
    struct Case {
        const char* fixture;
        int column, row, expected;
        const char* why;
    };
    // The sum includes the start cell. In the second case that is 3, plus 1 above, 1 to the right
    // and 2 on the diagonal, 7 in all; counting the diagonal once for each way there would give 9.
    // In the fourth, seat 2's cell adds nothing but is passed through: 1 + 0 + 2 = 3.
    for (auto c : {
             Case{". . .\n. 11 .\n. . .", 2, 2, 2, "isolated cell"},
             Case{". 1 11\n. 111 1\n. . .", 2, 2, 7, "the diagonal reached both ways counts once"},
             Case{". 1 .\n. *111 .\n. 11 .", 2, 3, 2, "an owner-set neighbour adds nothing and blocks"},
             Case{"1 2 11\n. . .", 1, 1, 3, "a foreign neighbour leads on to the cells behind it"},
             Case{"1 1 1 1\n. . . .", 1, 1, 3, "three steps away is out of reach"},
             Case{"*111 . .\n1 . .", 1, 1, 4, "the cell itself counts even when owner-set"},
         }) {
        EXPECT_EQ(InfluenceAt(c.fixture, c.column, c.row), c.expected) << c.why;
    }
}

TEST_F(Measures, DiagonalTermCountsOnlyOpenOwnCells)
{
    At("11 *111 2\n. . .", 1, 1);
    EXPECT_EQ(TMeasures::DiagonalTerm(Board->CellAt(1, 1), 1), 2);
    EXPECT_EQ(TMeasures::DiagonalTerm(Board->CellAt(2, 1), 1), 0);
    EXPECT_EQ(TMeasures::DiagonalTerm(Board->CellAt(3, 1), 1), 0);
    // A null cell is accepted and weighs nothing.
    EXPECT_EQ(TMeasures::DiagonalTerm(nullptr, 1), 0);
    // The same cells weighed for seat 2.
    EXPECT_EQ(TMeasures::DiagonalTerm(Board->CellAt(3, 1), 2), 1);
    EXPECT_EQ(TMeasures::DiagonalTerm(Board->CellAt(1, 1), 2), 0);
}

TEST_F(Measures, ChainLengthTellsHowFarAWhollyOwnedPathRuns)
{
    struct Case {
        const char* fixture;
        int column, row, expected;
    };
    // Only full cells of the seat count, the start included: a start with two lumos gives 0, and a
    // full one beside it gives 1. The path may bend, as in the sixth case, which goes right and
    // then down for 3, and it may run through a full junction.
    for (auto c : {Case{"11 111\n. .", 1, 1, 0}, Case{"111 11\n. .", 1, 1, 1}, Case{"111 111 .\n. . .", 1, 1, 2},
                   Case{"111 111 111\n1 . .", 1, 1, 3}, Case{"111 111 111\n1 . .", 3, 1, 3},
                   Case{"111 111 .\n. 111 .", 1, 1, 3}, Case{"J111 111\n. .", 2, 1, 2}}) {
        EXPECT_EQ(ChainAt(c.fixture, c.column, c.row), c.expected) << c.fixture;
    }
}

TEST_F(Measures, ForeignInReachLooksThreeStepsThroughOwnFullCells)
{
    struct Case {
        const char* fixture;
        int column, row;
        bool expected;
        const char* why;
    };
    // The foreign cell itself is the last step. In "111 111 111 3" it is reached by the third
    // step, while one more full cell between puts it at the fourth and out of reach. A cell with
    // two lumos ends the path, even when the foreign cell is only two steps away.
    for (auto c : {
             Case{"111 2", 1, 1, true, "a foreign neighbour"},
             Case{"111 *222", 1, 1, false, "an owner-set neighbour cannot be attacked"},
             Case{"111 J222", 1, 1, false, "nor can a full junction of another seat"},
             Case{"111 111 111 3", 1, 1, true, "three steps through own full cells"},
             Case{"111 111 111 111 3", 1, 1, false, "four steps are out of reach"},
             Case{"111 11 3", 1, 1, false, "only own full cells lead on"},
             Case{". 111 4\n111 111 .", 1, 2, true, "east, then left to the north, then right to the east"},
             // The path west then north goes on north, or east, which is the
             // cell north of the start.
             Case{"2 .\n111 .\n111 111", 2, 3, true, "west, north, north"},
             Case{". .\n111 .\n111 111", 2, 3, false, "west, north, then east finds nothing"},
         }) {
        EXPECT_EQ(ReachAt(c.fixture, c.column, c.row), c.expected) << c.why;
    }
}

}  // namespace
