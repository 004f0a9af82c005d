// What the board shows, read pixel by pixel from its back buffer.

#include <QCursor>
#include <QWidget>

#include "board/board_sizes.h"
#include "board/choice.h"
#include "tests/screen/screen_fixture.h"

namespace {

// A 5 x 7 board (junctions at (4,3), (2,2), (6,2), (2,4), (6,4)) with one lumo of
// each seat in its corner, an owner-set cell of seat 1 and a cell of seat 1
// holding a lumo in slot 3's place.
const char* const FourSeats = R"(
    4 . . *111 . 1 1
    . J . . . J .
    . . . J . . .
    . J . . . J 11
    3 . . . . . 2
)";

// In the mask pictures black marks a pixel where the overlay covers the cell, and other colours
// let the cell show through.
bool IsCursorPixel(COLORREF mask) { return mask == RGB(0, 0, 0); }

}  // namespace

class BoardViewTest : public ScreenTest {
protected:
    // The cell's picture as the sheet has it: ordinary or junction background.
    COLORREF Background(const TCellPos* pos, int dx, int dy)
    {
        // Both pictures start at y 40 of the sheet, the ordinary one at x 0 and the junction one
        // at x 40, so pixel (5, 7) of a junction is read from (45, 47).
        return Sheet((pos->Cell->IsJunction() ? 40 : 0) + dx, 40 + dy);
    }
};

TEST_F(BoardViewTest, FreshBoardOfEverySizeShowsTheCellPicturesAndLinkedHolesOnJunctions)
{
    for (const TBoardSize& size : BoardSizes) {
        Area().Rows = size.Rows;
        Area().Columns = size.Columns;
        // The size has to be set before this call, because the loop below walks the positions of
        // the board just built.
        Area().BuildBoard();
        int junctions = 0;
        for (TCellPos* pos = Area().FirstPos; pos; pos = pos->Next) {
            junctions += pos->Cell->IsJunction();
            // Positions are in pixels while CellMismatch takes columns and rows counted from 1:
            // Left 120 gives 120 / 40 + 1 = column 4.
            const int column = pos->Left / 40 + 1, row = pos->Top / 40 + 1;
            const std::string mismatch =
                CellMismatch(column, row, [&](int dx, int dy) { return Background(pos, dx, dy); });
            ASSERT_EQ(mismatch, "") << size.Rows << "x" << size.Columns;
        }
        EXPECT_EQ(junctions, size.Columns > 10 ? 9 : 5);
    }
    // The junction picture really differs from the ordinary one somewhere, or the
    // check above could not tell them apart.
    bool differs = false;
    for (int y = 0; y < 40 && !differs; ++y)
        for (int x = 0; x < 40 && !differs; ++x)
            differs = Sheet(x, 40 + y) != Sheet(40 + x, 40 + y);
    EXPECT_TRUE(differs);
}

TEST_F(BoardViewTest, WindowShowsExactlyWhatTheBackBufferHolds)
{
    ShowFixture(FourSeats, 4);
    Panel().StartTurn();
    // The hover puts a cursor into the compared picture, so drawing that reached only the window
    // or only the back buffer would show up.
    HoverCell(6, 1);
    TClientDC window(Area());
    // Seven columns and five rows of 40 pixels make 280 x 200, the whole board.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 280; ++x)
            ASSERT_EQ(window.GetPixel(x, y), Back(x, y)) << x << "," << y;
}

TEST_F(BoardViewTest, PaintRestoresTheWindowFromTheBackBuffer)
{
    // This test needs a real paint, so the frame is shown and its pending messages are handled
    // before the window is spoilt.
    Game.Frame->Show(SW_SHOW);
    ShowFixture(FourSeats, 4);
    Game.Pump(5);
    {
        TClientDC window(Area());
        // Only the window is overwritten; the back buffer keeps the board, so any magenta left
        // after the paint is a mismatch.
        window.FillRect(TRect(0, 0, 280, 200), RGB(255, 0, 255));
    }
    Area().Invalidate(false);
    // Invalidate only marks the area; UpdateWindow paints it at once, before the pixels are read.
    Area().UpdateWindow();
    TClientDC window(Area());
    for (int y = 0; y < 200; y += 3)
        for (int x = 0; x < 280; x += 3)
            ASSERT_EQ(window.GetPixel(x, y), Back(x, y)) << x << "," << y;
}

TEST_F(BoardViewTest, LumosShowThroughTheirMaskAnEmptiedSlotGetsItsHoleBackAndTheOwnerDotShows)
{
    ShowFixture(FourSeats, 4);
    TLumoCell* cell = Pos(3, 3)->Cell;
    Area().SetCellSlots(cell, 2, 3);
    const TCellPos* pos = Pos(3, 3);
    const int placeX[3] = {4, 28, 16}, placeY[3] = {4, 4, 28};
    // The lambda reads cell->Slots when it is called, so this one expectation serves before and
    // after a slot is emptied. With seat 2 in slot 1, pixel (6, 5) lies at (2, 1) in the lumo
    // square: the mask is read at (91, 1) and, if black, the colour at (82, 9 * 1 + 1) = (82, 10).
    const auto lumoOrHole = [&](int dx, int dy) {
        for (int s = 0; s < 3; ++s) {
            const int lx = dx - placeX[s], ly = dy - placeY[s];
            if (cell->Slots[s] != -1 && lx >= 0 && lx < 9 && ly >= 0 && ly < 9 && Sheet(89 + lx, ly) == RGB(0, 0, 0))
                return Sheet(80 + lx, 9 * (cell->Slots[s] - 1) + ly);
        }
        return Background(pos, dx, dy);
    };
    EXPECT_EQ(CellMismatch(3, 3, lumoOrHole), "");

    Area().SetCellSlots(cell, -1, 2);
    EXPECT_EQ(cell->Slots[1], -1);
    EXPECT_EQ(CellMismatch(3, 3, lumoOrHole), "");

    Area().SetCellSlots(cell, 2, 3);
    Area().SetCellSlots(cell, ChoiceSetOwner, 1);
    const auto withDot = [&](int dx, int dy) {
        // The dot's 7 x 7 square covers 17 to 23 both ways and touches none of the lumo squares,
        // so testing it first hides no lumo.
        const int ox = dx - 17, oy = dy - 17;
        if (ox >= 0 && ox < 7 && oy >= 0 && oy < 7 && Sheet(87 + ox, 36 + oy) == RGB(0, 0, 0))
            return Sheet(80 + ox, 36 + oy);
        return lumoOrHole(dx, dy);
    };
    EXPECT_EQ(CellMismatch(3, 3, withDot), "");
}

TEST_F(BoardViewTest, OnlySlotsWhoseDrawnStateDiffersAreRedrawn)
{
    ShowFixture(FourSeats, 4);
    TLumoCell* cell = Pos(7, 4)->Cell;   // "11": slots 1 and 2
    const TCellPos* pos = Pos(7, 4);
    // A mark inside slot 1's square: redrawing slot 1 would wipe it.
    Area().BackBuffer->SetPixel(pos->Left + 4, pos->Top + 4, RGB(1, 2, 3));
    Area().SetCellSlots(cell, 1, 3);   // slots 1 and 2 stay 1, slot 3 changes
    EXPECT_EQ(Back(pos->Left + 4, pos->Top + 4), RGB(1, 2, 3));
    // The array counts from 0, so index 2 is slot 3; its recorded state must follow what was
    // drawn.
    EXPECT_EQ(cell->DrawnSlots[2], 1);
}

struct CursorLook {
    int seat, column, row;
    int base;            // row of the sheet's cursor picture expected
    const char* what;
};

TEST_F(BoardViewTest, CursorShowsTheSeatColourRedOrangeWhereNotAllowedAndBlueWithoutCornersOnFixedCells)
{
    // The seats' pictures follow each other 40 rows apart, at 80 + 40 * (seat - 1), so seat 3 has
    // 160; the refused and fixed looks come after them at 240 and 280.
    const CursorLook looks[] = {
        {1, 6, 1, 80, "seat 1 next to its lumo: green"},
        {2, 7, 4, 240, "seat 2 on seat 1's cell: red-orange"},
        {2, 6, 5, 120, "seat 2 next to its lumo: purple"},
        {3, 2, 5, 160, "seat 3 next to its lumo: gold"},
        {4, 1, 2, 200, "seat 4 next to its lumo: silver"},
        {1, 3, 3, 240, "seat 1 far from its lumos: red-orange"},
        {1, 2, 2, 280, "a junction: blue"},
        {1, 4, 1, 280, "an owner-set cell: blue"},
    };
    for (const CursorLook& look : looks) {
        // Each look starts from a fresh board, so no cursor of the look before is left in the
        // snapshot.
        ShowFixture(FourSeats, 4, look.seat);
        Area().BeginTurn(look.seat, 1);
        const TCellPos* pos = Pos(look.column, look.row);
        // Taken before the hover, since the expectation falls back to these pixels wherever the
        // cursor does not cover the cell.
        const TCellPixels before = CellPixels(look.column, look.row);
        HoverCell(look.column, look.row);
        ASSERT_EQ(Area().CursorCell, pos->Cell) << look.what;

        const bool fixed = pos->Cell->IsJunction() || pos->Cell->OwnerSet == 1;
        const auto cursor = [&](int dx, int dy) {
            const bool corner = dy == 12 && (dx == 10 || dx == 30);
            // On a junction or owner-set cell the two corner pixels, (10, 12) and (30, 12), are
            // expected to keep the cell's own colour even though the mask is black there.
            if (IsCursorPixel(Sheet(40 + dx, dy)) && !(fixed && corner))
                return Sheet(dx, look.base + dy);
            return before.At[dy][dx];
        };
        EXPECT_EQ(CellMismatch(look.column, look.row, cursor), "") << look.what;
        if (fixed) {
            EXPECT_EQ(Back(pos->Left + 10, pos->Top + 12), before.At[12][10]) << look.what;
            EXPECT_EQ(Back(pos->Left + 30, pos->Top + 12), before.At[12][30]) << look.what;
        }
    }
}

TEST_F(BoardViewTest, CursorColoursReadAsTheirNames)
{
    // The middle of the bar, on the picture the cursor uses.
    const auto bar = [&](int base) { return Sheet(20, base + 8); };
    const auto r = [](COLORREF c) { return static_cast<int>(GetRValue(c)); };
    const auto g = [](COLORREF c) { return static_cast<int>(GetGValue(c)); };
    const auto b = [](COLORREF c) { return static_cast<int>(GetBValue(c)); };
    const COLORREF green = bar(80), purple = bar(120), gold = bar(160), silver = bar(200), red = bar(240),
                   blue = bar(280);
    // The channels are compared with each other instead of with exact values, so a shade may
    // change as long as the colour still reads as its name.
    EXPECT_TRUE(g(green) > r(green) && g(green) > b(green));
    EXPECT_TRUE(r(purple) > g(purple) && b(purple) > g(purple));
    // Blue must trail red by more than 60 and green by more than 40: (200, 160, 100) passes, (200,
    // 130, 100) does not.
    EXPECT_TRUE(r(gold) > b(gold) + 60 && g(gold) > b(gold) + 40);
    EXPECT_LT(std::max({r(silver), g(silver), b(silver)}) - std::min({r(silver), g(silver), b(silver)}), 40);
    // Green must exceed blue, so a pure red such as (255, 0, 0) fails.
    EXPECT_TRUE(r(red) > g(red) && g(red) > b(red) && r(red) > 150);
    EXPECT_TRUE(b(blue) > r(blue) && b(blue) > g(blue));
}

TEST_F(BoardViewTest, ErasingTheCursorRestoresTheCellExactly)
{
    struct Place { int column, row; const char* what; };
    for (Place place : {Place{6, 1, "an empty ordinary cell"}, {7, 4, "a cell with lumos"},
                        {6, 2, "a junction"}, {4, 1, "an owner-set cell"}}) {
        ShowFixture(FourSeats, 4);
        Area().BeginTurn(1, 1);
        const TCellPixels before = CellPixels(place.column, place.row);
        HoverCell(place.column, place.row);
        HoverCell(3, 3);   // the cursor leaves: erased from the cell
        EXPECT_EQ(CellMismatch(place.column, place.row, [&](int dx, int dy) { return before.At[dy][dx]; }), "")
            << place.what;
    }
}

TEST_F(BoardViewTest, LumoInSlotThreeSurvivesTheCursorComingAndGoing)
{
    // All three slots of (3, 2) are filled, so the third lumo, low in the middle of the cell, is
    // under test as well.
    ShowFixture(R"(
        . . . . .
        . . 111 . .
        . . . . .
        . . . . .
        . . . . .
    )", 2);
    Area().BeginTurn(1, 1);
    // Taken after BeginTurn, so anything the start of the turn draws counts as part of the cell.
    const TCellPixels before = CellPixels(3, 2);
    HoverCell(3, 2);
    HoverCell(1, 1);
    EXPECT_EQ(CellMismatch(3, 2, [&](int dx, int dy) { return before.At[dy][dx]; }), "");
}

TEST_F(BoardViewTest, TheBoardShowsTheGamesOwnPointerWithItsHotSpotAtTheTip)
{
    const QCursor cursor = Area().GetWidget()->cursor();
    // A standard pointer shape carries no pixmap, so the size below means something only for a
    // bitmap cursor.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    // Qt centres the hot spot when none is given, which would be (16, 16) here and would make
    // clicks land away from the tip.
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
}
