// The board's sprite sheet: the board view copies fixed regions of it through
// masks (AND the mask, OR the picture), so these checks are about what such a
// copy shows.
#include "tests/art/art_test_pictures.h"

#include <gtest/gtest.h>

#include <QRect>

#include <set>
#include <utility>

namespace {

class GameAreaSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sheet = ResourcePicture(QStringLiteral("IDBMP_GAMEAREA_PICTURES"));
        ASSERT_EQ(Sheet.size(), QSize(98, 320));
    }

    bool CursorMaskBlack(int x, int y) const { return IsBlack(Sheet.pixel(40 + x, y)); }

    QImage Sheet;
};

// The pieces in which the view draws and erases the cursor (x, y, w, h in the cell).
const QRect CursorPieces[] = {
    {13, 7, 15, 3}, {10, 12, 1, 1}, {30, 12, 1, 1}, {8, 13, 9, 18}, {17, 27, 1, 2}, {24, 13, 9, 18}, {23, 27, 1, 2},
};

bool InCursorPieces(int x, int y)
{
    for (const QRect& piece : CursorPieces)
        if (piece.contains(x, y))
            return true;
    return false;
}

const QPoint SlotPlaces[] = {{4, 4}, {28, 4}, {16, 28}};

}  // namespace

TEST_F(GameAreaSheet, MasksArePureBlackAndWhite)
{
    for (const QRect& mask : {QRect(0, 0, 40, 40), QRect(40, 0, 40, 40), QRect(89, 0, 9, 9), QRect(87, 36, 7, 7)})
        for (int y = mask.top(); y <= mask.bottom(); ++y)
            for (int x = mask.left(); x <= mask.right(); ++x)
                EXPECT_TRUE(IsBlack(Sheet.pixel(x, y)) || IsWhite(Sheet.pixel(x, y))) << x << "," << y;
}

TEST_F(GameAreaSheet, CellMaskIsAllBlack)
{
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_TRUE(IsBlack(Sheet.pixel(x, y))) << x << "," << y;
}

TEST_F(GameAreaSheet, CursorMaskHasTheBarCornersAndTwoThickStrokes)
{
    // The bar and the two corner pixels.
    for (int y = 7; y <= 9; ++y)
        for (int x = 13; x <= 27; ++x)
            EXPECT_TRUE(CursorMaskBlack(x, y)) << "bar " << x << "," << y;
    EXPECT_TRUE(CursorMaskBlack(10, 12));
    EXPECT_TRUE(CursorMaskBlack(30, 12));
    // The strokes run from (8, 13) and (32, 13) down to (16, 30) and (24, 30),
    // reaching the tip columns 17 and 23 on rows 27 and 28.
    for (const QPoint end : {QPoint(8, 13), QPoint(32, 13), QPoint(16, 30), QPoint(24, 30), QPoint(17, 27),
                             QPoint(17, 28), QPoint(23, 27), QPoint(23, 28)})
        EXPECT_TRUE(CursorMaskBlack(end.x(), end.y())) << end.x() << "," << end.y();
    for (int y = 13; y <= 30; ++y) {
        int left = 0, right = 0;
        for (int x = 0; x <= 20; ++x)
            left += CursorMaskBlack(x, y);
        for (int x = 20; x < 40; ++x)
            right += CursorMaskBlack(x, y);
        EXPECT_GE(left, 1) << "row " << y;
        EXPECT_LE(left, 3) << "row " << y;
        if (y <= 28) {
            EXPECT_EQ(left, 3) << "three pixels thick on row " << y;
        }
        EXPECT_EQ(left, right) << "the V is symmetric on row " << y;
    }
    // Nothing of the cursor lies outside the pieces the view copies, or it could
    // never be drawn nor erased; and there is nothing between the bar and the V.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (CursorMaskBlack(x, y)) {
                EXPECT_TRUE(InCursorPieces(x, y)) << x << "," << y;
            }
            if (x > 0) {
                EXPECT_EQ(CursorMaskBlack(x, y), CursorMaskBlack(40 - x, y)) << "mirror of " << x << "," << y;
            }
        }
    for (int x = 0; x < 40; ++x)
        for (int y : {10, 11})
            EXPECT_FALSE(CursorMaskBlack(x, y)) << x << "," << y;
}

TEST_F(GameAreaSheet, JunctionEqualsThePlainCellWhereverTheCursorIsDrawnOrErased)
{
    // The cursor is erased by copying whole pieces of the plain cell through an
    // all-black mask, on junctions too: over those rectangles (not only the
    // cursor's own pixels) the junction must look like the plain cell.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (InCursorPieces(x, y)) {
                EXPECT_EQ(Sheet.pixel(x, 40 + y), Sheet.pixel(40 + x, 40 + y)) << x << "," << y;
            }
}

TEST_F(GameAreaSheet, JunctionEqualsThePlainCellInTheSlotsSoEmptyingASlotLeavesNoPlainPixels)
{
    // An emptied slot is drawn from the plain cell, on junctions too.
    for (const QPoint slot : SlotPlaces)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(Sheet.pixel(slot.x() + x, 40 + slot.y() + y), Sheet.pixel(40 + slot.x() + x, 40 + slot.y() + y))
                    << slot.x() + x << "," << slot.y() + y;
}

TEST_F(GameAreaSheet, JunctionShowsItsJoiningLinesBetweenTheHoles)
{
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            differing += Sheet.pixel(x, 40 + y) != Sheet.pixel(40 + x, 40 + y);
    EXPECT_GT(differing, 40);
}

TEST_F(GameAreaSheet, CellPicturesAreOpaqueThroughout)
{
    // Drawn through the all-black cell mask: a black pixel would be a hole in the board.
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            EXPECT_FALSE(IsBlack(Sheet.pixel(x, y))) << x << "," << y;
}

TEST_F(GameAreaSheet, LumosAreTheSeatColoursOnBlackThroughARoundMask)
{
    const THue seats[] = {THue::Green, THue::Purple, THue::Gold, THue::Grey};
    int disc = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            disc += IsBlack(Sheet.pixel(89 + x, y));
    EXPECT_GT(disc, 45);
    EXPECT_LT(disc, 81);
    EXPECT_TRUE(IsWhite(Sheet.pixel(89, 0)));
    EXPECT_TRUE(IsBlack(Sheet.pixel(93, 4)));
    for (int s = 0; s < 4; ++s) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool opaque = IsBlack(Sheet.pixel(89 + x, y));
                const QRgb c = Sheet.pixel(80 + x, 9 * s + y);
                EXPECT_EQ(IsBlack(c), !opaque) << "seat " << s + 1 << " " << x << "," << y;
            }
        const QRgb average =
            AverageColour(Sheet, QRect(80, 9 * s, 9, 9), [&](int x, int y) { return IsBlack(Sheet.pixel(89 + x, y)); });
        EXPECT_EQ(HueOf(average), seats[s]) << "seat " << s + 1 << " is " << HueName(HueOf(average));
    }
}

TEST_F(GameAreaSheet, LumosStayClearOfTheCursorPixelsInTheSlots)
{
    // Erasing a cursor copies the plain cell back over its pixels; a lumo covering
    // one of them would lose that pixel.
    for (const QPoint slot : SlotPlaces)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (CursorMaskBlack(slot.x() + x, slot.y() + y)) {
                    EXPECT_TRUE(IsWhite(Sheet.pixel(89 + x, y))) << slot.x() + x << "," << slot.y() + y;
                }
}

TEST_F(GameAreaSheet, OwnershipDotIsBlueOnBlackThroughARoundMask)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool opaque = IsBlack(Sheet.pixel(87 + x, 36 + y));
            EXPECT_EQ(IsBlack(Sheet.pixel(80 + x, 36 + y)), !opaque) << x << "," << y;
        }
    EXPECT_TRUE(IsWhite(Sheet.pixel(87, 36)));
    EXPECT_TRUE(IsBlack(Sheet.pixel(90, 39)));
    const QRgb average =
        AverageColour(Sheet, QRect(80, 36, 7, 7), [&](int x, int y) { return IsBlack(Sheet.pixel(87 + x, 36 + y)); });
    EXPECT_EQ(HueOf(average), THue::Blue) << HueName(HueOf(average));
}

TEST_F(GameAreaSheet, CursorPicturesColourTheCursorAndAreBlackElsewhere)
{
    struct TCursor {
        int Top;
        THue Hue;
    };
    for (const auto& cursor : {TCursor{80, THue::Green}, TCursor{120, THue::Purple}, TCursor{160, THue::Gold},
                               TCursor{200, THue::Grey}, TCursor{240, THue::RedOrange}, TCursor{280, THue::Blue}}) {
        SCOPED_TRACE(cursor.Top);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                EXPECT_EQ(IsBlack(Sheet.pixel(x, cursor.Top + y)), !CursorMaskBlack(x, y)) << x << "," << y;
        const QRgb average = AverageColour(Sheet, QRect(0, cursor.Top, 40, 40), [&](int x, int y) { return CursorMaskBlack(x, y); });
        EXPECT_EQ(HueOf(average), cursor.Hue) << HueName(HueOf(average));
    }
}

TEST_F(GameAreaSheet, SheetHasA256ColourPalette)
{
    QImage raw;
    ASSERT_TRUE(raw.loadFromData(ResourceBytes(QStringLiteral("IDBMP_GAMEAREA_PICTURES"))));
    EXPECT_EQ(raw.format(), QImage::Format_Indexed8);
    EXPECT_EQ(raw.colorCount(), 256);
}
