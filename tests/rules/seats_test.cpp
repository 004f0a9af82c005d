#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "board/seat_choice.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "rules/seat_players.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

TEST(SeatChoice, TravelsInOneMessageWithTurnSeatColumnAndRow)
{
    for (const TSeatChoice c : {TSeatChoice{1, 1, 1, 1}, {0xfffffffeu, 4, 19, 15}, {77, 2, 7, 5}}) {
        EXPECT_EQ(TSeatChoice::FromMessage(c.WParam(), c.LParam()), c) << c.Turn;
    }
}

// A seat kind the game does not have yet: told to move, it only writes down
// the turn, as a seat played from another machine would until its answer came.
class TAnsweringLater : public TSeatPlayer {
public:
    explicit TAnsweringLater(std::vector<uint32_t>& turns) : Turns(turns) {}
    TSeatKind Kind() const override { return TSeatKind::Remote; }
    void YourTurn(uint32_t turn) override { Turns.push_back(turn); }
    std::vector<uint32_t>& Turns;
};

class TRecorder : public TGameObserver {
public:
    void MoveApplied(const TSeatChoice& choice, int effect) override
    {
        Moves.push_back(choice);
        Effects.push_back(effect);
    }
    void GameFinished(const TGameResult& result) override { Results.push_back(result); }
    std::vector<TSeatChoice> Moves;
    std::vector<int> Effects;
    std::vector<TGameResult> Results;
};

class Seats : public ::testing::Test {
protected:
    // A two-seat game, seat 1 a person here and seat 2 of the new kind.
    void StartWithOtherKindAtSeat2()
    {
        game.Area->HumanPlayers = 2;
        game.Area->ComputerPlayers = 0;
        game.Dispatcher->ResetPanel();
        const TSeatMaker usual = game.Dispatcher->MakeSeat;
        game.Dispatcher->MakeSeat = [this, usual](int seat, TSeatKind kind, int level) -> std::unique_ptr<TSeatPlayer> {
            if (kind == TSeatKind::Remote)
                return std::make_unique<TAnsweringLater>(Turns);
            return usual(seat, kind, level);
        };
        TSeatPlan plan;
        plan.SeatCount = 2;
        plan.Kinds[1] = TSeatKind::Remote;
        game.Dispatcher->StartGame(plan);
        game.Pump(3);
    }

    TGameHarness game;
    std::vector<uint32_t> Turns;
};

TEST_F(Seats, ANewKindIsToldItsTurnAndItsPostedChoiceIsPlayed)
{
    StartWithOtherKindAtSeat2();
    TDispatcher& d = *game.Dispatcher;
    ASSERT_TRUE(d.IsLocalPerson(1));
    EXPECT_FALSE(d.IsLocalPerson(2));
    EXPECT_TRUE(Turns.empty());

    ASSERT_TRUE(game.Choose(6, 1));   // the person beside the first lumo
    ASSERT_EQ(Turns.size(), 1u);
    EXPECT_EQ(Turns[0], d.Turn);
    EXPECT_EQ(game.Area->CurrentPlayer, -2);   // no cursor for a seat played elsewhere
    EXPECT_EQ(d.PersonOrdinal(), -1);          // and the keys of this keyboard stay still

    const TSeatChoice answer{Turns[0], 2, 2, 5};
    d.PostMessage(UM_CELLCHOSEN, answer.WParam(), answer.LParam());
    game.Pump(3);
    EXPECT_EQ(game.Cell(2, 5)->Slots[0], 2);
    EXPECT_EQ(d.CurrentSeat.Value, 1);
    EXPECT_EQ(game.Area->CurrentPlayer, 1);
}

// A guest replays the host's moves as they come, the first ones possibly in
// the same breath as the start of the game.
TEST_F(Seats, MovesAppliedFromOutsideRightAfterTheStartArePlayed)
{
    game.Area->HumanPlayers = 2;
    game.Area->ComputerPlayers = 0;
    game.Dispatcher->ResetPanel();
    TSeatPlan plan;
    plan.SeatCount = 2;
    game.Dispatcher->StartGame(plan);
    TDispatcher& d = *game.Dispatcher;
    ASSERT_TRUE(d.ApplyChoice({d.Turn, 1, 6, 1}));
    ASSERT_TRUE(d.ApplyChoice({d.Turn, 2, 2, 5}));
    EXPECT_EQ(DescribeBoard(*game.Area), ". . . . . 1 1\n"
                                         ". J . . . J .\n"
                                         ". . . J . . .\n"
                                         ". J . . . J .\n"
                                         "2 2 . . . . .\n");
    game.Pump(5);   // the rebuild notice, late, changes nothing
    EXPECT_TRUE(d.ApplyChoice({d.Turn, 1, 5, 1}));
}

TEST_F(Seats, ChoiceForAnotherSeatTurnOrCellOffTheBoardIsDropped)
{
    StartWithOtherKindAtSeat2();
    TDispatcher& d = *game.Dispatcher;
    const std::string before = DescribeBoard(*game.Area);
    const uint32_t turn = d.Turn;
    for (const TSeatChoice c : {TSeatChoice{turn, 2, 6, 1}, {turn + 1, 1, 6, 1}, {turn - 1, 1, 6, 1},
                                {turn, 1, 8, 1}, {turn, 1, 0, 1}, {turn, 1, 7, 6}}) {
        EXPECT_FALSE(d.ApplyChoice(c)) << c.Seat << ' ' << c.Turn << ' ' << c.Column << ' ' << c.Row;
        EXPECT_EQ(DescribeBoard(*game.Area), before);
        EXPECT_EQ(d.Turn, turn);
    }
    EXPECT_TRUE(d.ApplyChoice({turn, 1, 6, 1}));
}

TEST_F(Seats, ObserversSeeEachMoveByColumnAndRowAndOnlyLocalPersonsAreFlagged)
{
    TRecorder first, second;
    game.Dispatcher->AddObserver(&first);
    game.Dispatcher->AddObserver(&second);
    game.Dispatcher->AddObserver(&second);   // once is enough
    StartWithOtherKindAtSeat2();
    ASSERT_TRUE(game.Choose(7, 2));
    game.Dispatcher->RemoveObserver(&second);
    ASSERT_TRUE(game.Dispatcher->ApplyChoice({game.Dispatcher->Turn, 2, 1, 4}));
    game.Dispatcher->FinishGame();

    ASSERT_EQ(first.Moves.size(), 2u);
    EXPECT_EQ(first.Moves[0], (TSeatChoice{first.Moves[0].Turn, 1, 7, 2}));
    EXPECT_EQ(first.Moves[1], (TSeatChoice{first.Moves[1].Turn, 2, 1, 4}));
    EXPECT_EQ(first.Effects, (std::vector<int>{ChoiceAdd, ChoiceAdd}));
    EXPECT_EQ(second.Moves.size(), 1u);
    EXPECT_TRUE(second.Results.empty());
    ASSERT_EQ(first.Results.size(), 1u);
    // Both seats have two points and won; only the person here may be recorded.
    EXPECT_EQ(first.Results[0].Best, 2);
    EXPECT_EQ(first.Results[0].SeatFlags[0], 1);
    EXPECT_EQ(first.Results[0].SeatFlags[1], 0);
    game.Dispatcher->RemoveObserver(&first);
}

TEST(SeatPlayers, PersonOrdinalCountsOnlyPersonsAtThisKeyboard)
{
    TSeatPlayers players;
    std::vector<uint32_t> turns;
    players.Set(2, std::make_unique<TAnsweringLater>(turns));
    players.Set(3, nullptr);   // no player: a person seat again
    struct Case {
        int seat, ordinal;
    };
    for (auto c : {Case{1, 1}, {2, -1}, {3, 2}, {4, 3}})
        EXPECT_EQ(players.PersonOrdinal(c.seat), c.ordinal) << c.seat;
}

TEST_F(Seats, DigestFollowsTheBoardAndTheCounts)
{
    game.StartFixtureGame("1 . .\n. . 2", 2);
    const uint64_t start = game.Dispatcher->Digest();
    ASSERT_TRUE(game.Choose(2, 1));
    const uint64_t moved = game.Dispatcher->Digest();
    EXPECT_NE(moved, start);
    game.StartFixtureGame("1 . .\n. . 2", 2);
    EXPECT_EQ(game.Dispatcher->Digest(), start);
    game.Dispatcher->Lumos[0] += 1;   // the same board, other counts
    EXPECT_NE(game.Dispatcher->Digest(), start);
}

}  // namespace
