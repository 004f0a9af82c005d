/*
 * Plays games through the dispatcher and checks who moves next, who is out and what stands on the
 * board. Start begins a fresh game, while StartFixtureGame lays out a drawn position. A move made
 * with Choose has taken effect when it returns, but computer players act on queued messages, so
 * they move only while Pump or PumpUntil runs the queue. Some tests rebuild the board while such
 * messages wait, and these must then change nothing. Seats count from 1, whereas Lumos and Out are
 * indexed from 0, so Out[1] belongs to seat 2.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ai/ia.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "rules/dispatcher.h"
#include "platform/sound_sink.h"
#include "screen/work_zone.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

class GameFlow : public ::testing::Test {
protected:
    // A new game of the given seats at the current board size.
    void Start(int humans, int computers)
    {
        game.Area->HumanPlayers = humans;
        game.Area->ComputerPlayers = computers;
        game.Dispatcher->ResetPanel();
        game.Dispatcher->NewGame();
    }
    // Counts the filled slots of the whole board, whichever seat owns them, by walking the linked
    // list of positions. A cell has three slots and -1 marks an empty one: a cell with a single
    // lumo has two empty slots and adds 3 - 2 = 1. The result is independent of the dispatcher's
    // own Lumos counters, so the two can be compared.
    int LumosOnBoard() const
    {
        int n = 0;
        for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next)
            n += 3 - pos->Cell->CountLumosOf(-1);
        return n;
    }

    TGameHarness game;
};

TEST_F(GameFlow, FreshTwoSeatGameStartsInOppositeCorners)
{
    Start(2, 0);
    TDispatcher& d = *game.Dispatcher;
    EXPECT_EQ(game.Area->Columns, 7);
    EXPECT_EQ(game.Area->Rows, 5);
    EXPECT_EQ(DescribeBoard(*game.Area), ". . . . . . 1\n"
                                         ". J . . . J .\n"
                                         ". . . J . . .\n"
                                         ". J . . . J .\n"
                                         "2 . . . . . .\n");
    EXPECT_EQ(d.Lumos[0], 1);
    EXPECT_EQ(d.Lumos[1], 1);
    // Seats that take no part are marked out from the start, so the turn passes over them.
    EXPECT_EQ(d.Out[2], 1);
    EXPECT_EQ(d.Out[3], 1);
    EXPECT_EQ(d.CurrentSeat.Value, 1);
    // With two seats the bound is 3, one past the last seat number.
    EXPECT_EQ(d.CurrentSeat.Bound, 3);
    EXPECT_EQ(d.Running, 1);
    EXPECT_EQ(game.Area->CurrentPlayer, 1);
}

// Seat 2 starts at the bottom right here, not at the bottom left as in a two-seat game, where the
// opponents face each other across the diagonal.
TEST_F(GameFlow, FourSeatsStartInTheFourCorners)
{
    Start(4, 0);
    EXPECT_EQ(game.Cell(7, 1)->Slots[0], 1);
    EXPECT_EQ(game.Cell(7, 5)->Slots[0], 2);
    EXPECT_EQ(game.Cell(1, 5)->Slots[0], 3);
    EXPECT_EQ(game.Cell(1, 1)->Slots[0], 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.Dispatcher->Out[i], 0);
}

TEST_F(GameFlow, OneComputerPlayerTakesEitherSeatWithEqualChance)
{
    game.Dispatcher->Random.Seed(7);
    int first = 0;
    constexpr int games = 200;
    for (int i = 0; i < games; ++i) {
        Start(1, 1);
        TIA* one = game.Computer(1);
        TIA* two = game.Computer(2);
        // Exactly one of the two seats must hold the computer player; the other belongs to the
        // person.
        ASSERT_TRUE((one == nullptr) != (two == nullptr));
        first += one != nullptr;
        // A different fixed seed for each round keeps the draws varied and the test repeatable.
        game.Dispatcher->Random.Seed(1000 + i);   // the players' set-up seeds from the clock
    }
    // The count must lie between 71 and 129. For 200 even draws the standard deviation is about 7,
    // so a margin of 30 leaves room for chance but still shows a clear bias.
    EXPECT_GT(first, games / 2 - 30);
    EXPECT_LT(first, games / 2 + 30);
}

TEST_F(GameFlow, FourComputerPlayersTakeTheSeatsInOrder)
{
    Start(0, 4);
    for (int seat = 1; seat <= 4; ++seat) {
        TIA* player = game.Computer(seat);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Seat, seat);
        EXPECT_EQ(player->Level, game.Dispatcher->Level);
        // Before its first turn a player knows one candidate. Once seat 1 has been asked, the
        // count is 3, which later tests use as a sign that its choice is queued.
        EXPECT_EQ(player->CandidateCount, 1);
    }
}

TEST_F(GameFlow, ThreeSeatsAreRefusedAndNoGameStarts)
{
    Start(2, 1);
    EXPECT_EQ(game.Dispatcher->Running, 0);
    EXPECT_EQ(LumosOnBoard(), 0);
    // No computer player may be left on a seat after the refusal, so all four seats count as local
    // persons.
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(game.Dispatcher->IsLocalPerson(seat));
}

TEST_F(GameFlow, BlockedSeatDropsOutAndIsNeverAskedAgain)
{
    game.StartFixtureGame(R"(
        1 . . 3
        . . . .
        4 . . .
    )", 4);
    // Seat 2 has no lumo on this board. When seat 1's move passes the turn on, seat 2 is found
    // unable to move, is marked out, and seat 3 is asked in its place.
    game.Choose(2, 1);
    EXPECT_EQ(game.Dispatcher->Out[1], 1);
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 3);
    game.Choose(4, 2);
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 4);
    game.Choose(1, 2);
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
    EXPECT_EQ(game.Dispatcher->Out[1], 1);
}

TEST_F(GameFlow, TwoSeatGameEndsWhenTheOtherSeatCannotMove)
{
    game.StartFixtureGame(R"(
        111 2 .
        .   . .
    )", 2);
    game.Choose(1, 1);   // captures seat 2's only lumo
    EXPECT_EQ(game.Dispatcher->Running, 0);
    EXPECT_EQ(game.Dispatcher->Out[1], 1);
    EXPECT_EQ(game.Dispatcher->Lumos[1], 0);
}

TEST_F(GameFlow, ChoiceWhileNoGameRunsIsDropped)
{
    game.StartFixtureGame("1 . .", 2);
    game.Dispatcher->Running = 0;
    // The cell lies next to seat 1's lumo, so this move would be allowed in a running game. Only
    // the cleared Running flag stops it.
    game.Choose(2, 1);
    EXPECT_EQ(DescribeBoard(*game.Area), "1 . .\n");
}

TEST_F(GameFlow, NewGameWhileOneRunsDiscardsItsPlayersAndBoard)
{
    Start(0, 2);
    TIA* oldOne = game.Computer(1);
    ASSERT_NE(oldOne, nullptr);
    game.Pump(20);   // a few computer moves
    game.Dispatcher->NewGame();
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
    // Two lumos are the starting position again; anything more would be left over from the moves
    // just pumped. The dispatcher's counters must agree with the board.
    EXPECT_EQ(LumosOnBoard(), 2);
    EXPECT_EQ(game.Dispatcher->Lumos[0] + game.Dispatcher->Lumos[1], 2);
    game.Pump(1);
    const std::string broken = CheckBoardInvariants(*game.Area, *game.Dispatcher);
    EXPECT_TRUE(broken.empty()) << broken;
}

// The Start button pressed while a computer player's choice waits in the
// queue: that choice names a cell of the board just deleted.
TEST_F(GameFlow, ChoiceQueuedBeforeARebuildIsDropped)
{
    Start(0, 4);
    // Seat 1 has been asked once its candidates cover its corner's three cells;
    // its choice is then in the queue.
    const auto asked = [this] { return game.Computer(1)->CandidateCount == 3; };
    ASSERT_TRUE(game.PumpUntil(asked));
    ASSERT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
    game.Dispatcher->NewGame();
    // The new seat 1 is asked after the old choice has come and gone.
    ASSERT_TRUE(game.PumpUntil(asked));
    // Had the old choice been carried out on the new board, the turn would have moved on or a seat
    // would hold more than its single starting lumo.
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(game.Dispatcher->Lumos[seat], 1);
    EXPECT_EQ(LumosOnBoard(), 4);
    game.Pump(8);
    const std::string broken = CheckBoardInvariants(*game.Area, *game.Dispatcher);
    EXPECT_TRUE(broken.empty()) << broken;
    EXPECT_GT(LumosOnBoard(), 4);   // the new game goes on
}

// The new game dialog rebuilds the board and resets the panel while a
// computer player's turn request or choice waits in the queue.
TEST_F(GameFlow, RebuildWithoutANewGameStopsTheQueuedChain)
{
    // First with seat 1's turn request waiting, then with its choice.
    for (int waiting = 0; waiting < 2; ++waiting) {
        Start(0, 2);
        game.PumpOnce();   // the rebuild notice of NewGame
        if (waiting == 1) {
            ASSERT_TRUE(game.PumpUntil([this] { return game.Computer(1)->CandidateCount == 3; }));
        }
        // The size has to be set before BuildBoard, which lays out the new cells from it. No
        // NewGame follows, so the board must stay empty.
        game.Area->Rows = 7;
        game.Area->Columns = 9;
        game.Area->BuildBoard();
        game.Dispatcher->ResetPanel();
        // Gives the waiting request or choice time to arrive. If it were still obeyed, a lumo
        // would appear on the empty board.
        game.Pump(6);
        EXPECT_EQ(LumosOnBoard(), 0) << waiting;
        EXPECT_EQ(game.Dispatcher->Running, 0);
        // Back to the usual size, as the next round's Start builds its board with whatever is set
        // here.
        game.Area->Rows = 5;
        game.Area->Columns = 7;
    }
}

TEST_F(GameFlow, ComputerPlayerIgnoresATurnThatIsNotItsOwn)
{
    Start(1, 1);
    // When the computer player has seat 1, its first move is made first.
    ASSERT_TRUE(game.PumpUntil([this] { return game.Dispatcher->IsLocalPerson(game.Dispatcher->CurrentSeat.Value); }));
    game.Pump(2);
    const int mover = game.Dispatcher->CurrentSeat.Value;
    ASSERT_TRUE(game.Dispatcher->IsLocalPerson(mover));
    TIA* computer = game.Computer(mover == 1 ? 2 : 1);
    ASSERT_NE(computer, nullptr);
    const std::string before = DescribeBoard(*game.Area);
    // Sent straight to the player, past the dispatcher, so the player itself has to notice that
    // another seat is to move.
    computer->PostMessage(UM_YOURTURN);
    game.Pump(4);
    EXPECT_EQ(DescribeBoard(*game.Area), before);
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, mover);

    // The opposite case: the seat to move is now the computer's own, but no game runs. A turn
    // request counts only when both conditions hold.
    game.Dispatcher->Running = 0;
    game.Dispatcher->CurrentSeat.Value = computer->Seat;
    computer->PostMessage(UM_YOURTURN);
    game.Pump(4);
    EXPECT_EQ(DescribeBoard(*game.Area), before);
}

TEST_F(GameFlow, PersonOrdinalCountsPersonSeatsUpToTheSeatToMove)
{
    game.StartFixtureGame("1 . 2\n3 . 4", 4);
    struct Case {
        int seat, expected;
    };
    // Seats 2 and 4 become computer players, which leaves persons on 1 and 3. Seat 3 is therefore
    // the second person, and a computer's seat gives -1.
    TIA* two = new TIA(game.Zone, game.Dispatcher, 2, 2);
    TIA* four = new TIA(game.Zone, game.Dispatcher, 2, 4);
    game.Zone->SetPlayer(2, two);
    game.Zone->SetPlayer(4, four);
    for (auto c : {Case{1, 1}, {2, -1}, {3, 2}, {4, -1}}) {
        game.Dispatcher->CurrentSeat.Value = c.seat;
        EXPECT_EQ(game.Dispatcher->PersonOrdinal(), c.expected) << c.seat;
    }
}

TEST_F(GameFlow, RefusedChoiceAsksTheSameSeatAgainAndAnAllowedOnePassesTheTurn)
{
    game.StartFixtureGame(R"(
        1 2 .
        . . .
    )", 2);
    const std::string before = DescribeBoard(*game.Area);
    // Two kinds of refusal: column 2, row 1 belongs to seat 2, and column 3, row 2 does not touch
    // seat 1's only lumo. The cell below that lumo, chosen at the end, is allowed.
    for (auto [column, row] : {std::pair{2, 1}, {3, 2}}) {
        const uint32_t turn = game.Dispatcher->Turn;
        EXPECT_FALSE(game.Choose(column, row));
        EXPECT_EQ(DescribeBoard(*game.Area), before);
        EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 1);
        EXPECT_EQ(game.Dispatcher->Turn, turn + 1);   // asked again, in a turn of its own
        EXPECT_EQ(game.Dispatcher->Lumos[0], 1);
    }
    EXPECT_TRUE(game.Choose(1, 2));
    EXPECT_EQ(game.Dispatcher->CurrentSeat.Value, 2);
}

TEST_F(GameFlow, CaptureSoundsTheRemovalTwiceThenTheSet)
{
    // Seat 2 keeps its two lumos in the third cell, so the capture does not end the game and no
    // winner's sound joins the list.
    game.StartFixtureGame("111 2 22", 2);
    game.App.PlaySounds = true;
    // Cleared after the set-up, so that only the sounds of the move itself are compared.
    ClearRecordedSounds();
    game.Choose(1, 1);
    std::vector<std::string> names;
    for (const TSoundRequest& r : RecordedSounds())
        names.push_back(r.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"IDWAV_LUMODEL", "IDWAV_LUMODEL", "IDWAV_LUMOSET"}));
}

}  // namespace
