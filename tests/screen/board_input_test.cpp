// A person's mouse and keys on the board, and the three settings the board obeys.

#include <chrono>

#include "ai/ia.h"
#include "platform/cursor_pos.h"
#include "tests/support/gui_helpers.h"
#include "tests/screen/screen_fixture.h"

namespace {

// Seat 1's default keys (row 1).
constexpr int North = 'Z', East = 'D', South = 'X', West = 'Q', Choose = 'S';

}  // namespace

class BoardInputTest : public ScreenTest {};

struct Wrap {
    int rows, columns;
    int fromColumn, fromRow;
    int key;
    int toColumn, toRow;
};

TEST_F(BoardInputTest, CursorKeysStepAndWrapAroundAtEveryEdge)
{
    const Wrap cases[] = {
        {5, 7, 3, 3, East, 4, 3},  {5, 7, 3, 3, South, 3, 4}, {5, 7, 1, 3, West, 7, 3},
        {5, 7, 7, 3, East, 1, 3},  {5, 7, 4, 1, North, 4, 5}, {5, 7, 4, 5, South, 4, 1},
        {5, 7, 1, 1, North, 1, 5}, {5, 7, 1, 1, West, 7, 1},  {5, 7, 7, 5, South, 7, 1},
        {5, 7, 7, 5, East, 1, 5},  {15, 19, 1, 15, South, 1, 1}, {15, 19, 19, 8, East, 1, 8},
        {15, 19, 10, 1, North, 10, 15}, {15, 19, 1, 8, West, 19, 8},
    };
    for (const Wrap& c : cases) {
        Area().Rows = c.rows;
        Area().Columns = c.columns;
        std::string fixture;
        for (int row = 1; row <= c.rows; ++row) {
            for (int column = 1; column <= c.columns; ++column)
                fixture += column == c.columns && row == 1 ? "1 " : ". ";
            fixture += "\n";
        }
        ShowFixture(fixture, 2);
        Area().BeginTurn(1, 1);
        HoverCell(c.fromColumn, c.fromRow);
        Key(c.key);
        EXPECT_EQ(Area().CursorCell, Pos(c.toColumn, c.toRow)->Cell)
            << c.rows << "x" << c.columns << " from (" << c.fromColumn << "," << c.fromRow << ") key " << c.key;
        EXPECT_EQ(Area().PlayerCursor[0], Area().CursorCell);
    }
}

TEST_F(BoardInputTest, ChooseKeyPlaysTheCursorCellAndPassesTheTurn)
{
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();   // the cursor comes to seat 1's first lumo
    ASSERT_EQ(Area().CursorCell, Pos(7, 1)->Cell);
    Key(West);
    Key(Choose);
    EXPECT_EQ(Pos(6, 1)->Cell->Slots[0], 1);
    EXPECT_EQ(Panel().CurrentSeat.Value, 2);
}

TEST_F(BoardInputTest, BeforeThePersonsFirstTurnThereIsNoCursorAndKeysDoNothing)
{
    ShowFixture(TwoSeats, 2);
    EXPECT_EQ(Area().CursorCell, nullptr);
    const std::string board = DescribeBoard(Area());
    for (int key : {North, East, South, West, Choose})
        Key(key);
    EXPECT_EQ(Area().CursorCell, nullptr);
    EXPECT_EQ(DescribeBoard(Area()), board);
    EXPECT_EQ(Panel().Lumos[0], 1);
    EXPECT_EQ(Panel().CurrentSeat.Value, 1);
}

TEST_F(BoardInputTest, ClickOnACellTheSeatMayNotChooseLeavesTheSamePersonToMove)
{
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    const std::string board = DescribeBoard(Area());
    ClickCell(1, 5);   // seat 2's lumo
    ClickCell(3, 3);   // nowhere near seat 1
    ClickCell(2, 2);   // a junction
    EXPECT_EQ(DescribeBoard(Area()), board);
    EXPECT_EQ(Panel().CurrentSeat.Value, 1);
    EXPECT_EQ(Area().CurrentPlayer, 1);

    ClickCell(7, 2);   // next to seat 1's lumo: the move is made
    EXPECT_EQ(Pos(7, 2)->Cell->Slots[0], 1);
    EXPECT_EQ(Panel().CurrentSeat.Value, 2);
}

TEST_F(BoardInputTest, MouseClicksAndKeysDoNothingDuringAComputerPlayersTurn)
{
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();   // seat 1, a person: the cursor shows
    TLumoCell* cursor = Area().CursorCell;
    ASSERT_NE(cursor, nullptr);
    // Seat 2 becomes a computer player that never answers (its window is not made).
    Zone().SetPlayer(2, new TIA(&Zone(), &Panel(), 2, 2));
    Panel().CurrentSeat.Value = 2;
    Area().BeginTurn(2, -1);
    EXPECT_EQ(Area().CurrentPlayer, -2);

    const std::string board = DescribeBoard(Area());
    const TCellPixels before = CellPixels(2, 5);
    HoverCell(2, 5);
    ClickCell(2, 5);
    for (int key : {int{'Y'}, int{'J'}, int{'N'}, int{'G'}, int{'H'}, North, East, South, West, Choose})
        Key(key);
    EXPECT_EQ(Area().CursorCell, cursor);
    EXPECT_EQ(CellMismatch(2, 5, [&](int dx, int dy) { return before.At[dy][dx]; }), "");
    EXPECT_EQ(DescribeBoard(Area()), board);
    EXPECT_EQ(Panel().CurrentSeat.Value, 2);
}

// Two presses can reach the board before the first choice does: input waits
// while a sound or a blink holds the thread, and then comes all at once. Only
// the first is the person's move; the second must not act in the next turn,
// where a computer player would be asked to move twice.
TEST_F(BoardInputTest, TwoChoicesMadeInOneTurnMakeOneMoveAndTheComputerPlayerIsAskedOnce)
{
    for (const bool byKey : {false, true}) {
        ShowFixture(TwoSeats, 2);
        auto* player = new TIA(&Zone(), &Panel(), 1, 2);
        Zone().SetPlayer(2, player);
        ASSERT_TRUE(player->Create());
        Panel().StartTurn();   // seat 1, a person: the cursor is on its first lumo
        if (byKey) {
            Zone().PostMessage(WM_KEYDOWN, static_cast<WPARAM>(West), 1);
            Game.Pump(3);
            for (int press = 0; press < 2; ++press)
                Zone().PostMessage(WM_KEYDOWN, static_cast<WPARAM>(Choose), 1);
        } else {
            for (int press = 0; press < 2; ++press)
                Area().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5 * 40 + 20, 20));
        }
        EXPECT_TRUE(Game.PumpUntil([&] { return Panel().CurrentSeat.Value == 1 && Area().CurrentPlayer == 1; }));
        Game.Pump(20);   // anything still queued arrives

        EXPECT_EQ(Pos(6, 1)->Cell->Slots[0], 1) << (byKey ? "keys" : "clicks");
        EXPECT_EQ(Panel().Lumos[0], 2) << (byKey ? "keys" : "clicks");
        EXPECT_EQ(Panel().Lumos[1], 2) << (byKey ? "keys" : "clicks");
        // Asked once, it found a new best score; a second request would not have.
        EXPECT_EQ(player->BestScore, 1) << (byKey ? "keys" : "clicks");
        EXPECT_EQ(player->StaleRun, 0) << (byKey ? "keys" : "clicks");
        Zone().SetPlayer(2, nullptr);
    }
}

TEST_F(BoardInputTest, MovingWithinACellRedrawsNothing)
{
    ShowFixture(TwoSeats, 2);
    Area().BeginTurn(1, 1);
    MouseMove(Area(), 205, 5);
    ASSERT_EQ(Area().CursorCell, Pos(6, 1)->Cell);
    Area().BackBuffer->SetPixel(200 + 20, 8, RGB(1, 2, 3));   // a redraw of the cursor would wipe this
    MouseMove(Area(), 235, 35);
    EXPECT_EQ(Back(220, 8), RGB(1, 2, 3));
}

TEST_F(BoardInputTest, MagnetMouseTakesThePointerToTheLastCellOrTheStartCorner)
{
    Game.App.MagnetMouse = true;
    Game.Frame->Show(SW_SHOW);
    ShowFixture(TwoSeats, 2);
    const auto centreOnScreen = [&](int column, int row) {
        TPoint p((column - 1) * 40 + 20, (row - 1) * 40 + 20);
        Area().ClientToScreen(p);
        return p;
    };
    SetCursorPos(0, 0);
    Area().BeginTurn(1, 1);   // seat 1's first turn: its start corner
    TPoint pointer;
    ASSERT_TRUE(GetCursorPos(pointer));
    EXPECT_EQ(pointer, centreOnScreen(7, 1));
    Game.Pump(5);
    EXPECT_EQ(Area().CursorCell, Pos(7, 1)->Cell);

    HoverCell(6, 2);          // seat 1's cursor last stood here
    Panel().CurrentSeat.Value = 2;
    Area().BeginTurn(2, 1);   // seat 2's first turn: its start corner, and the cursor follows
    ASSERT_TRUE(GetCursorPos(pointer));
    EXPECT_EQ(pointer, centreOnScreen(1, 5));
    Game.Pump(5);
    EXPECT_EQ(Area().CursorCell, Pos(1, 5)->Cell);

    Panel().CurrentSeat.Value = 1;
    Area().BeginTurn(1, 1);   // back to seat 1's last cell
    ASSERT_TRUE(GetCursorPos(pointer));
    EXPECT_EQ(pointer, centreOnScreen(6, 2));

    // Already inside the remembered cell: the pointer stays where it is.
    TPoint inside(5 * 40 + 3, 40 + 35);
    Area().ClientToScreen(inside);
    SetCursorPos(inside.x, inside.y);
    Game.Pump(5);
    Area().BeginTurn(1, 1);
    ASSERT_TRUE(GetCursorPos(pointer));
    EXPECT_EQ(pointer, inside);
    EXPECT_EQ(Area().CursorCell, Pos(6, 2)->Cell);
}

TEST_F(BoardInputTest, WithoutMagnetTheCursorStaysAndTakesTheNewSeatsColour)
{
    ShowFixture(TwoSeats, 2);
    Area().BeginTurn(1, 1);
    HoverCell(6, 1);
    Panel().CurrentSeat.Value = 2;
    Area().BeginTurn(2, 1);
    EXPECT_EQ(Area().CursorCell, Pos(6, 1)->Cell);
    // Seat 2 may not choose there: the red-orange picture, not seat 1's green.
    EXPECT_EQ(Back(Pos(6, 1)->Left + 20, 8), Sheet(20, 240 + 8));
}

TEST_F(BoardInputTest, ShowCellsBlinksTheChosenCellForSixHundredMillisecondsAndLeavesNoCursor)
{
    ShowFixture(TwoSeats, 2);
    Area().BeginTurn(1, 1);
    HoverCell(6, 1);
    TLumoCell* kept = Area().CursorCell;
    const TCellPixels plain = CellPixels(5, 1);

    Game.App.ShowCells = false;
    auto start = std::chrono::steady_clock::now();
    Area().FlashCell(Pos(5, 1)->Cell);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

    Game.App.ShowCells = true;
    start = std::chrono::steady_clock::now();
    Area().FlashCell(Pos(5, 1)->Cell);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    EXPECT_EQ(Area().CursorCell, kept);
    EXPECT_EQ(kept->HasCursor, 0);
    EXPECT_EQ(CellMismatch(5, 1, [&](int dx, int dy) { return plain.At[dy][dx]; }), "");
}

TEST_F(BoardInputTest, BoardSoundsPlayOnlyWithPlaySoundsAndNeverOverAnother)
{
    ShowFixture(TwoSeats, 2);
    Area().SetCellSlots(Pos(3, 3)->Cell, 1, 1);
    EXPECT_TRUE(RecordedSounds().empty());

    Game.App.PlaySounds = true;
    Area().SetCellSlots(Pos(3, 3)->Cell, 1, 2);
    Area().SetCellSlots(Pos(3, 3)->Cell, -1, 1);
    Area().SetCellSlots(Pos(3, 3)->Cell, 0, 1);   // silent removal
    const std::vector<TSoundRequest> sounds = RecordedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].Name, "IDWAV_LUMOSET");
    EXPECT_EQ(sounds[1].Name, "IDWAV_LUMODEL");
    for (const TSoundRequest& sound : sounds)
        EXPECT_EQ(sound.Flags, SND_SYNC | SND_MEMORY | SND_NOSTOP);
}

TEST_F(BoardInputTest, RealKeyPressesAndClicksReachTheBoardThroughTheToolkit)
{
    Game.Frame->Show(SW_SHOW);
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    testsupport::PumpEvents();   // the turn on screen before the person acts
    // X keycodes of Q (west) and S (choose) on a US keyboard.
    testsupport::SendScanCode(Zone().GetWidget(), 24);
    testsupport::PumpEvents();
    EXPECT_EQ(Area().CursorCell, Pos(6, 1)->Cell);
    testsupport::SendScanCode(Zone().GetWidget(), 39);
    testsupport::PumpEvents();
    EXPECT_EQ(Pos(6, 1)->Cell->Slots[0], 1);
    ASSERT_EQ(Panel().CurrentSeat.Value, 2);

    testsupport::MoveInClient(Area(), QPoint(20, 150));
    testsupport::PumpEvents();
    EXPECT_EQ(Area().CursorCell, Pos(1, 4)->Cell);
    testsupport::ClickClient(Area(), QPoint(20, 150));
    testsupport::PumpEvents();
    EXPECT_EQ(Pos(1, 4)->Cell->Slots[0], 2);
    EXPECT_EQ(Panel().CurrentSeat.Value, 1);
}
