#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <map>
#include <vector>

#include "ai/ia.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

// Seat 1 is a computer player on a fixture board; seat 2 a person.
class ComputerPlayer : public ::testing::Test {
protected:
    TIA* Seat1(const std::string& fixture, int level)
    {
        game.StartFixtureGame(fixture, 2);
        auto* player = new TIA(game.Zone, game.Dispatcher, level, 1);
        game.Zone->SetPlayer(1, player);
        EXPECT_TRUE(player->Create());
        game.Dispatcher->Random.Seed(++Seed);   // its set-up seeded from the clock
        return player;
    }
    // One turn of seat 1, applied; the cell whose slots it changed first in
    // scan order (for an addition, the chosen cell), as column and row.
    std::pair<int, int> PlayTurn(TIA* player)
    {
        std::vector<std::array<int, 4>> before;
        for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next)
            before.push_back({pos->Cell->Slots[0], pos->Cell->Slots[1], pos->Cell->Slots[2], pos->Cell->OwnerSet});
        player->SendMessage(UM_YOURTURN);
        game.PumpOnce();
        int i = 0;
        for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next, ++i) {
            const std::array<int, 4> now{pos->Cell->Slots[0], pos->Cell->Slots[1], pos->Cell->Slots[2],
                                         pos->Cell->OwnerSet};
            if (now != before[i])
                return {i % game.Area->Columns + 1, i / game.Area->Columns + 1};
        }
        return {0, 0};
    }

    TGameHarness game;
    unsigned Seed = 0;
};

constexpr const char* FirstTurn = R"(
    . . . . . . 1
    . . . . . . .
    . . . . . . .
    . . . . . . .
    2 . . . . . .
)";

TEST_F(ComputerPlayer, FirstTurnCandidatesAreTheCornerAndItsEmptyNeighbours)
{
    TIA* player = Seat1(FirstTurn, 2);
    player->Strategy = TIA::AnyCell;
    PlayTurn(player);
    int marked = 0;
    for (int column = 1; column <= 7; ++column)
        for (int row = 1; row <= 5; ++row)
            marked += player->Candidates[column - 1][row - 1];
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(player->CandidateCount, 3);
    EXPECT_EQ(player->Candidates[6][0], 1);
    EXPECT_EQ(player->Candidates[5][0], 1);
    EXPECT_EQ(player->Candidates[6][1], 1);
}

TEST_F(ComputerPlayer, LevelOneChoosesUniformlyAmongItsCandidates)
{
    std::map<std::pair<int, int>, int> picks;
    constexpr int turns = 300;
    for (int i = 0; i < turns; ++i) {
        TIA* player = Seat1(FirstTurn, 1);
        ++picks[PlayTurn(player)];
        EXPECT_EQ(player->Strategy, TIA::None);
    }
    ASSERT_EQ(picks.size(), 3u);
    for (auto [cell, count] : picks) {
        EXPECT_GT(count, turns / 3 - 35) << cell.first << "," << cell.second;
        EXPECT_LT(count, turns / 3 + 35) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(picks.count({7, 1}) + picks.count({6, 1}) + picks.count({7, 2}), 3u);
}

TEST_F(ComputerPlayer, EnclosedAndEmptyFallBackToAnyCellInTheSameTurn)
{
    // The only candidate holds two lumos and is open to seat 2's cell.
    for (int strategy : {TIA::EnclosedCell, TIA::EmptyCell}) {
        TIA* player = Seat1("11 2", 2);
        player->Strategy = strategy;
        EXPECT_EQ(PlayTurn(player), std::make_pair(1, 1)) << strategy;
        EXPECT_EQ(DescribeBoard(*game.Area), "111 2\n");
        EXPECT_EQ(player->Strategy, TIA::None);
    }
}

TEST_F(ComputerPlayer, BestCellWithNothingToRateFallsThroughToAnEmptyCell)
{
    // Its only candidate is empty and not closed in.
    TIA* player = Seat1("*111 . 2", 3);
    player->Strategy = TIA::BestCell;
    EXPECT_EQ(PlayTurn(player), std::make_pair(2, 1));
    EXPECT_EQ(player->Strategy, TIA::None);
}

TEST_F(ComputerPlayer, BestCellKeepsWorkingOnAPickItDoesNotOwnYet)
{
    TIA* player = Seat1("11 . .\n. . 2", 3);
    player->Strategy = TIA::BestCell;
    EXPECT_EQ(PlayTurn(player), std::make_pair(1, 1));
    EXPECT_EQ(player->Strategy, TIA::BestCell);
}

TEST_F(ComputerPlayer, RefineTargetKeepsAPickThatStartsAChainOfThree)
{
    TIA* player = Seat1("111 111 111 .\n. . . 2", 3);
    int column = 0, row = 0;
    EXPECT_TRUE(player->RefineTarget(column, row, game.Cell(1, 1), 'X', 0));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
}

TEST_F(ComputerPlayer, RefineTargetStepsFromTheMiddleToAnEndOfTheChain)
{
    std::map<int, int> ends;
    for (int i = 0; i < 40; ++i) {
        TIA* player = Seat1("111 111 111 .\n. . . 2", 3);
        int column = 1, row = 0;
        EXPECT_TRUE(player->RefineTarget(column, row, game.Cell(2, 1), 'X', 0));
        EXPECT_EQ(row, 0);
        ++ends[column];
    }
    // East and west rate the same and hold as many lumos; the empty cell
    // below rates the same but holds none of the seat's.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_GT(ends[0], 0);
    EXPECT_GT(ends[2], 0);
}

TEST_F(ComputerPlayer, RefineTargetLeavesAPickWithNoNeighbourWorthFilling)
{
    TIA* player = Seat1(R"(
        .  2    .
        J  111  *111
        .  3    .
    )", 3);
    int column = 1, row = 1;
    EXPECT_FALSE(player->RefineTarget(column, row, game.Cell(2, 2), 'X', 0));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
}

TEST_F(ComputerPlayer, GivesUpOnTheTwentyEighthSingleCandidateTurnInARow)
{
    TIA* player = Seat1("1 2\n2 2", 2);   // adding to (1,1) is all it can do
    for (int turn = 1; turn <= 27; ++turn) {
        player->SendMessage(UM_YOURTURN);
        game.Dispatcher->Running = 0;
        game.PumpOnce();
        game.Dispatcher->Running = 1;
    }
    EXPECT_EQ(player->SingleRun, 27);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 0);

    player->SendMessage(UM_YOURTURN);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 1);
    EXPECT_EQ(game.Dispatcher->Out[0], 1);
    game.PumpOnce();   // the last choice still counts, then the game is over
    EXPECT_EQ(DescribeBoard(*game.Area), "11 2\n2 2\n");
    EXPECT_EQ(game.Dispatcher->Running, 0);
}

// Two seats trading one border for ever would never end the game: a computer
// player whose score has not grown for so many turns gives up.
TEST_F(ComputerPlayer, GivesUpWhenItsScoreHasNotGrownForTooLong)
{
    TIA* player = Seat1("1 . .\n. . 2", 2);
    player->BestScore = 5;   // it once had more than the one lumo it holds now
    for (int turn = 1; turn < TIA::StaleLimit; ++turn) {
        player->SendMessage(UM_YOURTURN);
        game.Dispatcher->Running = 0;   // the choice is dropped: the board stays as it is
        game.PumpOnce();
        game.Dispatcher->Running = 1;
    }
    EXPECT_EQ(player->StaleRun, TIA::StaleLimit - 1);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 0);
    player->SendMessage(UM_YOURTURN);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 1);
}

TEST_F(ComputerPlayer, ANewBestScoreStartsTheStaleRunAgain)
{
    TIA* player = Seat1("1 . .\n. . 2", 2);
    player->StaleRun = TIA::StaleLimit - 1;
    player->SendMessage(UM_YOURTURN);   // one lumo beats the best of none
    EXPECT_EQ(player->StaleRun, 0);
    EXPECT_EQ(player->BestScore, 1);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 0);
}

TEST_F(ComputerPlayer, ATurnWithTwoCandidatesStartsTheRunAgain)
{
    TIA* player = Seat1("1 2\n. 2", 2);
    player->SingleRun = 20;
    player->SendMessage(UM_YOURTURN);
    EXPECT_EQ(player->CandidateCount, 2);
    EXPECT_EQ(player->SingleRun, 0);
}

}  // namespace
