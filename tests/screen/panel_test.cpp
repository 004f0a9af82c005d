// The side panel: gauges, bars and the Start button, read from its back buffer.

#include "tests/screen/screen_fixture.h"

#include "ai/ia.h"

namespace {

// Inside the Start button, on its face; and a point of the panel far from it.
constexpr int InsideX = 18 + 40, InsideY = 10 + 20;
constexpr int AwayX = 60, AwayY = 100;

}  // namespace

class PanelTest : public ScreenTest {
protected:
    int Rows() { return Area().Rows; }

    // A gauge pixel of slot at stack height j of strip k.
    COLORREF Gauge(int slot, int k, int j, int column = 0)
    {
        return PanelBack(29 * slot + 4 + 2 * k + column, 40 * Rows() - 21 - j);
    }
    // The empty frame's own pixel at that place.
    COLORREF Frame(int slot, int k, int j, int column = 0)
    {
        const int x = 29 * slot + 4 + 2 * k + column, y = 40 * Rows() - 21 - j;
        return PanelSheet(120 + x - (29 * slot + 2), 124 + y - (40 * Rows() - 142));
    }
    COLORREF SeatInk(int slot, int j, int column = 0) { return PanelSheet(82 + 2 * slot + column, 247 - j); }
    COLORREF OwnerInk(int j, int column = 0) { return PanelSheet(90 + column, 247 - j); }

    // The first gauge pixel of slot that differs from the stack of owner then
    // seat pixels, or "".
    std::string GaugeMismatch(int slot, int owner, int lumos)
    {
        for (int k = 0; k < 12; ++k) {
            for (int j = 0; j < 120; ++j) {
                for (int column = 0; column < 2; ++column) {
                    const int at = 120 * k + j;
                    const COLORREF wanted = at < owner           ? OwnerInk(j, column)
                                            : at < owner + lumos ? SeatInk(slot, j, column)
                                                                 : Frame(slot, k, j, column);
                    if (Gauge(slot, k, j, column) != wanted)
                        return "strip " + std::to_string(k) + " height " + std::to_string(j);
                }
            }
        }
        return "";
    }

    void SetScore(int seat, int lumos, int owner)
    {
        Panel().Lumos[seat - 1] = lumos;
        Panel().OwnerPoints[seat - 1] = owner;
        Panel().UpdateGauges();
    }

    // Whether the pixels of the Start button's caption are those of the sheet's
    // caption picture at (left, top) wherever the button's mask is black.
    bool CaptionShows(int left, int top)
    {
        for (int dy = 0; dy < 11; ++dy)
            for (int dx = 0; dx < 47; ++dx)
                if (PanelSheet(17 + dx, 128 + 13 + dy) == RGB(0, 0, 0) &&
                    PanelBack(18 + 17 + dx, 10 + 13 + dy) != PanelSheet(left + dx, top + dy))
                    return false;
        return true;
    }
    bool Orange() { return CaptionShows(0, 208); }
    bool Grey() { return CaptionShows(17, 181); }

    // The bar of slot i as the sheet's region at (left, top) shows through the mask at (92, maskTop).
    bool BarShows(int slot, int maskTop, int top, int underTop)
    {
        for (int dy = 0; dy < 6; ++dy) {
            for (int dx = 0; dx < 24; ++dx) {
                const bool over = PanelSheet(92 + dx, maskTop + dy) == RGB(0, 0, 0);
                const COLORREF wanted = over ? PanelSheet(92 + dx, top + dy) : PanelSheet(92 + dx, underTop + dy);
                if (PanelBack(29 * slot + 4 + dx, 40 * Rows() - 15 + dy) != wanted)
                    return false;
            }
        }
        return true;
    }
    bool Dim(int slot) { return BarShows(slot, 158, 165 + 6 * slot, 165 + 6 * slot); }
    bool Lit(int slot) { return BarShows(slot, 158, 189 + 6 * slot, 189 + 6 * slot); }
    bool BlockedOverDim(int slot) { return BarShows(slot, 213, 219, 165 + 6 * slot); }
    bool GaveUpOverDim(int slot) { return BarShows(slot, 213, 225, 165 + 6 * slot); }
    bool WaitingOverDim(int slot) { return BarShows(slot, 231, 237, 165 + 6 * slot); }

    bool BarFrameHovered(int slot)
    {
        for (int dy = 0; dy < 10; ++dy)
            for (int dx = 0; dx < 28; ++dx)
                if (PanelSheet(92 + dx, 128 + dy) == RGB(0, 0, 0) &&
                    PanelBack(29 * slot + 2 + dx, 40 * Rows() - 17 + dy) != PanelSheet(92 + dx, 138 + dy))
                    return false;
        return true;
    }

    void StartTwoSeatGame()
    {
        ShowFixture(TwoSeats, 2);
        Panel().StartTurn();
        ClearRecordedSounds();
    }
};

TEST_F(PanelTest, ASeatWith130PointsFillsOneStripAndTenPixelsOfTheNextWithTwoOwnerPixelsAtTheBottom)
{
    StartTwoSeatGame();
    SetScore(1, 128, 2);
    EXPECT_EQ(GaugeMismatch(0, 2, 128), "");
    EXPECT_EQ(Gauge(0, 0, 0), OwnerInk(0));
    EXPECT_EQ(Gauge(0, 0, 1), OwnerInk(1));
    EXPECT_EQ(Gauge(0, 0, 2), SeatInk(0, 2));
    EXPECT_EQ(Gauge(0, 1, 9), SeatInk(0, 9));
    EXPECT_EQ(Gauge(0, 1, 10), Frame(0, 1, 10));
    EXPECT_NE(SeatInk(0, 5), Frame(0, 1, 5));
    EXPECT_NE(SeatInk(0, 5), OwnerInk(5));
}

TEST_F(PanelTest, GaugesFollowTheCountsStepByStepUpAndDown)
{
    StartTwoSeatGame();
    struct Step { int lumos, owner; };
    for (Step step : {Step{50, 0}, {118, 0}, {121, 0}, {121, 2}, {124, 2}, {124, 4}, {60, 4}, {3, 4}, {200, 4}}) {
        SetScore(2, step.lumos, step.owner);
        EXPECT_EQ(GaugeMismatch(1, step.owner, step.lumos), "") << step.lumos << " + " << step.owner;
        EXPECT_EQ(Panel().GaugeLumos[1], step.lumos);
        EXPECT_EQ(Panel().GaugeOwner[1], step.owner);
    }
    EXPECT_EQ(GaugeMismatch(0, 0, 1), "");   // seat 1 kept its first lumo
}

TEST_F(PanelTest, InATwoSeatGameTheAbsentSeatsShowTheBlockedOverlayAndEmptyGauges)
{
    Area().HumanPlayers = 2;
    Area().ComputerPlayers = 0;
    Panel().ResetPanel();
    Panel().NewGame();
    Game.Pump(20);
    EXPECT_TRUE(Lit(0));
    EXPECT_TRUE(Dim(1));
    EXPECT_TRUE(BlockedOverDim(2));
    EXPECT_TRUE(BlockedOverDim(3));
    EXPECT_FALSE(Dim(2));
    EXPECT_EQ(GaugeMismatch(2, 0, 0), "");
    EXPECT_EQ(GaugeMismatch(3, 0, 0), "");
    EXPECT_EQ(GaugeMismatch(0, 0, 1), "");

    Area().HumanPlayers = 4;
    Panel().ResetPanel();
    Panel().NewGame();
    Game.Pump(20);
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_TRUE(Dim(slot)) << slot;
}

TEST_F(PanelTest, AWaitingSeatShowsStripesOverItsDimBarUntilItsBarIsDrawnAgain)
{
    StartTwoSeatGame();
    Panel().DrawSeatBar(2, TDispatcher::Waiting);
    EXPECT_TRUE(WaitingOverDim(1));
    EXPECT_FALSE(Dim(1));
    EXPECT_TRUE(Lit(0));
    Panel().DrawSeatBar(2, TDispatcher::Dim);
    EXPECT_TRUE(Dim(1));
}

TEST_F(PanelTest, StartButtonShowsOrangeOnEnteringGreyOnLeavingAndPlaysOneSoundEachWay)
{
    EXPECT_TRUE(Grey());
    MouseMove(Panel(), InsideX, InsideY);
    EXPECT_TRUE(Orange());
    MouseMove(Panel(), InsideX + 5, InsideY + 2);   // within: nothing more
    MouseMove(Panel(), AwayX, AwayY);
    EXPECT_TRUE(Grey());
    MouseMove(Panel(), AwayX + 1, AwayY);
    const std::vector<TSoundRequest> sounds = RecordedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].Name, "IDWAV_STARTMOVE");
    EXPECT_EQ(sounds[1].Name, "IDWAV_STARTUNMOVE");
    for (const TSoundRequest& sound : sounds)
        EXPECT_EQ(sound.Flags, SND_MEMORY | SND_ASYNC);
}

TEST_F(PanelTest, StartButtonPressPlaysPushThenUnpushToTheirEndsAndStartsAGameWhateverPlaySoundsSays)
{
    ASSERT_FALSE(Game.App.PlaySounds);
    MouseMove(Panel(), InsideX, InsideY);
    ClearRecordedSounds();
    Click(Panel(), InsideX, InsideY);
    const std::vector<TSoundRequest> sounds = RecordedSounds();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].Name, "IDWAV_STARTPUSH");
    EXPECT_EQ(sounds[0].Flags, SND_MEMORY | SND_SYNC);
    EXPECT_EQ(sounds[1].Name, "IDWAV_STARTUNPUSH");
    EXPECT_EQ(sounds[1].Flags, SND_MEMORY | SND_SYNC);
    EXPECT_EQ(sounds.size(), 2u);   // the board's sounds are off
    EXPECT_EQ(Panel().Running, 1);
    // The press ends with the pointer counted as outside: the grey caption, and the
    // next move over the button enters it again.
    EXPECT_TRUE(Grey());
    ClearRecordedSounds();
    MouseMove(Panel(), InsideX + 1, InsideY);
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"IDWAV_STARTMOVE"});
}

TEST_F(PanelTest, ClickBesideTheStartButtonsFaceDoesNothing)
{
    Click(Panel(), 18 + 1, 10 + 1);   // the button's corner, off the oval
    EXPECT_EQ(Panel().Running, 0);
    EXPECT_TRUE(RecordedSounds().empty());
}

TEST_F(PanelTest, BarHoverShowsOnlyForTheSeatToMoveWhileAGameRuns)
{
    const int barY = 40 * Rows() - 12;
    MouseMove(Panel(), 4 + 10, barY);   // no game yet
    EXPECT_FALSE(BarFrameHovered(0));
    EXPECT_TRUE(RecordedSounds().empty());

    StartTwoSeatGame();
    MouseMove(Panel(), 29 + 4 + 10, barY);   // seat 2's bar: not to move
    EXPECT_FALSE(BarFrameHovered(1));
    EXPECT_TRUE(RecordedSounds().empty());

    MouseMove(Panel(), 4 + 10, barY);
    EXPECT_TRUE(BarFrameHovered(0));
    EXPECT_EQ(Panel().BarHover[0], 1);
    MouseMove(Panel(), 4 + 11, barY);
    MouseMove(Panel(), AwayX, AwayY);
    EXPECT_FALSE(BarFrameHovered(0));
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{"IDWAV_STARTMOVE", "IDWAV_STARTUNMOVE"}));
}

TEST_F(PanelTest, ClickOnTheBarOfTheSeatToMoveGivesUpOnlyWhileAGameRuns)
{
    const int barY = 40 * Rows() - 12;
    Click(Panel(), 4 + 10, barY);
    EXPECT_EQ(Panel().GaveUp[0], 0);

    StartTwoSeatGame();
    Click(Panel(), 29 + 4 + 10, barY);   // seat 2 is not to move
    EXPECT_EQ(Panel().GaveUp[1], 0);
    EXPECT_EQ(Panel().Running, 1);

    Click(Panel(), 4 + 10, barY);
    EXPECT_EQ(Panel().GaveUp[0], 1);
    EXPECT_EQ(Panel().Running, 0);   // two seats: the other one wins at once
    EXPECT_TRUE(Lit(0));   // one point each: both seats share the win
    EXPECT_TRUE(Lit(1));
    const std::vector<std::string> sounds = SoundNames();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "IDWAV_GIVEUP");
    EXPECT_EQ(sounds.back(), "IDWAV_WINNER");
}

TEST_F(PanelTest, ClickOnTheBarOfAComputerPlayerToMoveGivesItUpAndDropsTheChoiceItHasQueued)
{
    // Seat 1's only candidate, (4, 2), is a cell seat 2 may choose as well:
    // played in seat 2's turn, the queued choice would give seat 2 a lumo there.
    const char* const board = R"(
        . . 3 *111
        . . . .
        4 . . 2
    )";
    struct Case {
        bool click;
        int seat1In42, seat2In42, seatToMove, seat1Out;
    };
    for (const Case& c : {Case{false, 1, 0, 2, 0}, Case{true, 0, 0, 2, 1}}) {
        ShowFixture(board, 4);
        // Its window is never made, so the turn request goes nowhere and the
        // test hands it the turn itself.
        TIA* player = new TIA(&Zone(), &Panel(), 1, 1);
        Zone().SetPlayer(1, player);
        Panel().StartTurn();
        player->EvYourTurn(0, 0);   // posts its choice
        if (c.click)   // handled before the choice is taken from the queue
            Panel().EvLButtonDown(MK_LBUTTON, TPoint(4 + 10, 40 * Rows() - 12));
        Game.Pump(3);
        EXPECT_EQ(Game.Cell(4, 2)->CountLumosOf(1), c.seat1In42) << c.click;
        EXPECT_EQ(Game.Cell(4, 2)->CountLumosOf(2), c.seat2In42) << c.click;
        EXPECT_EQ(Panel().CurrentSeat.Value, c.seatToMove) << c.click;
        EXPECT_EQ(Panel().Out[0], c.seat1Out) << c.click;
        EXPECT_EQ(Panel().GaveUp[0], c.seat1Out) << c.click;
        EXPECT_EQ(Panel().Running, 1) << c.click;
        EXPECT_TRUE(Lit(1)) << c.click;
    }
    EXPECT_TRUE(GaveUpOverDim(0));
}

TEST_F(PanelTest, GivingUpInAFourSeatGameShowsTheGaveUpLookAndPassesTheTurn)
{
    ShowFixture(R"(
        4 . . . . . 1
        . J . . . J .
        . . . J . . .
        . J . . . J .
        3 . . . . . 2
    )", 4);
    Panel().StartTurn();
    Click(Panel(), 4 + 10, 40 * Rows() - 12);
    EXPECT_TRUE(GaveUpOverDim(0));
    EXPECT_EQ(Panel().Out[0], 1);
    EXPECT_EQ(Panel().Running, 1);
    EXPECT_EQ(Panel().CurrentSeat.Value, 2);
    EXPECT_TRUE(Lit(1));
}
