// The side panel's sprite sheet: the panel and its Start button copy fixed
// regions of it through masks (AND the mask, OR the picture).
#include "tests/art/art_test_pictures.h"

#include <gtest/gtest.h>

#include <QRect>

#include "screen/start_button_shape.h"

namespace {

// Loads the sheet afresh for each test. The assertion in SetUp is fatal, so no test body reads
// pixels from a null image. Coordinates are sheet pixels unless a loop adds an offset.
class DispatchSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sheet = ResourcePicture(QStringLiteral("IDBMP_DISPATCH_PICTURES"));
        ASSERT_FALSE(Sheet.isNull());
    }

    bool Black(int x, int y) const { return IsBlack(Sheet.pixel(x, y)); }
    bool White(int x, int y) const { return IsWhite(Sheet.pixel(x, y)); }

    // Every pixel of the picture is black where the mask (same size) is white.
    void ExpectTransparentIsBlack(QPoint mask, QPoint picture, QSize size) const
    {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int mx = mask.x() + x, my = mask.y() + y;
                // A mask pixel must be pure black or pure white, as any other value would let the
                // AND keep some bits of the destination. The assertion is fatal, but it leaves
                // only this helper and the calling test goes on.
                ASSERT_TRUE(Black(mx, my) || White(mx, my)) << "mask " << mx << "," << my;
                // White keeps the destination through the AND, so a picture pixel that is not
                // black would then be ORed into it and tint the background.
                if (White(mx, my)) {
                    EXPECT_TRUE(Black(picture.x() + x, picture.y() + y)) << picture.x() + x << "," << picture.y() + y;
                }
            }
    }

    QImage Sheet;
};


}  // namespace

TEST_F(DispatchSheet, EveryRegionThePanelCopiesLiesInsideTheSheet)
{
    // Each entry is x, y, width, height. The farthest one, {120, 124, 28, 124}, ends exactly at
    // 148 by 248, so a smaller sheet fails here.
    const QRect regions[] = {
        {0, 0, 120, 128},  {120, 0, 28, 124}, {120, 124, 28, 124}, {0, 128, 80, 40}, {0, 168, 80, 40},
        {0, 208, 47, 11},  {80, 128, 12, 120}, {92, 128, 28, 30},  {92, 158, 24, 6}, {92, 165, 24, 48},
        {92, 213, 24, 18},
    };
    for (const QRect& r : regions)
        EXPECT_TRUE(Sheet.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

TEST_F(DispatchSheet, StartButtonFaceIsBlackOutsideItsMask)
{
    ExpectTransparentIsBlack({0, 128}, {0, 168}, {80, 40});
}

TEST_F(DispatchSheet, StartButtonIsVisibleWhereverItCanBeClicked)
{
    // Both ends of an area are inclusive, and x is shifted one pixel right of the table while y is
    // used as it stands. An area {4, 2, 10, 5} would check x 5 to 11 and y 2 to 5.
    for (const auto& area : StartHitAreas)
        for (int y = area[1]; y <= area[3]; ++y)
            for (int x = area[0] + 1; x <= area[2] + 1; ++x)
                EXPECT_TRUE(Black(x, 128 + y)) << "hit pixel " << x << "," << y << " is transparent";
    // Opposite corners of the 80 by 40 mask must be transparent, so a mask that is black all over
    // cannot pass.
    EXPECT_TRUE(White(0, 128));
    EXPECT_TRUE(White(79, 167));
}

TEST_F(DispatchSheet, CaptionsLieOnTheButtonFaceAndDifferInColour)
{
    // Both captions are drawn at (17, 13) through the matching part of the mask.
    ExpectTransparentIsBlack({17, 141}, {0, 208}, {47, 11});
    // The normal caption is part of the face itself: the face starts at row 168, so its caption is
    // at 168 + 13 = 181. The hover caption is a separate strip at (0, 208).
    ExpectTransparentIsBlack({17, 141}, {17, 181}, {47, 11});
    auto differs = [&](int x, int y) { return Sheet.pixel(17 + x, 181 + y) != Sheet.pixel(x, 208 + y); };
    int letters = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 47; ++x)
            letters += differs(x, y);
    EXPECT_GT(letters, 60) << "the hover caption looks like the normal one";
    // The letters: light grey on the face, orange on hover.
    int greyLetters = 0, orangeLetters = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 47; ++x) {
            // The same caption pixel in its normal and its hover version. The limits count only
            // clear letter colours: (255, 160, 40) is orange because 255 > 190 and 160 > 100.
            const QRgb g = Sheet.pixel(17 + x, 181 + y), o = Sheet.pixel(x, 208 + y);
            greyLetters += qGray(g) > 160 && std::abs(qRed(g) - qBlue(g)) < 40;
            orangeLetters += qRed(o) > qGreen(o) + 30 && qGreen(o) > qBlue(o) + 60;
        }
    EXPECT_GT(greyLetters, 30);
    EXPECT_GT(orangeLetters, 30);
}

TEST_F(DispatchSheet, GaugeFrameIsOpaqueWhereTheStripsAreDrawnAndErased)
{
    ExpectTransparentIsBlack({120, 0}, {120, 124}, {28, 124});
    // Strips of slot 0 start at x = 4 + 2k in a frame placed at x = 2 and end 122
    // rows below its top; erasing copies the frame back, which only works through
    // an opaque mask.
    for (int y = 2; y <= 122; ++y)
        for (int x = 2; x < 26; ++x) {
            // The first check needs the mask opaque here, the second needs the frame picture 124
            // rows lower to hold a colour other than black, since that is what erasing puts back.
            EXPECT_TRUE(Black(120 + x, y)) << x << "," << y;
            EXPECT_FALSE(Black(120 + x, 124 + y)) << x << "," << y;
        }
}

TEST_F(DispatchSheet, GaugeStripsAreOpaqueUniformColumnsInTheSeatAndOwnerColours)
{
    // In strip order: strip k takes the two columns from 82 + 2k, so the last one, blue, is at
    // columns 90 and 91.
    const THue hues[] = {THue::Green, THue::Purple, THue::Gold, THue::Grey, THue::Blue};
    for (int y = 128; y < 248; ++y) {
        // Columns 80 and 81 are the mask of a two-pixel strip. They must be black on every row so
        // that a strip covers what lies under it.
        EXPECT_TRUE(Black(80, y));
        EXPECT_TRUE(Black(81, y));
        // With every row equal to row 128, a strip looks the same whatever its height, and
        // averaging row 128 alone is enough below.
        for (int x = 82; x < 92; ++x)
            EXPECT_EQ(Sheet.pixel(x, y), Sheet.pixel(x, 128)) << "column " << x << " changes at row " << y;
    }
    for (int k = 0; k < 5; ++k) {
        const QRgb c = AverageColour(Sheet, QRect(82 + 2 * k, 128, 2, 1), [](int, int) { return true; });
        EXPECT_EQ(HueOf(c), hues[k]) << "strip " << k << " is " << HueName(HueOf(c));
    }
}

TEST_F(DispatchSheet, BarFrameLeavesTheBarInsideItUntouched)
{
    // The frame is drawn after the bar, 2 pixels up and left of it.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 28; ++x) {
            // The frame is 28 by 10 and the bar 24 by 6, which leaves a border of two pixels on
            // each side. White in the mask keeps the bar already drawn there.
            const bool inside = x >= 2 && x < 26 && y >= 2 && y < 8;
            if (inside) {
                EXPECT_TRUE(White(92 + x, 128 + y)) << x << "," << y;
            }
        }
    EXPECT_TRUE(Black(93, 128));
    EXPECT_TRUE(Black(110, 137));
    // The normal frame at row 138 and the hover frame at row 148 share the one mask at row 128, so
    // both must be black in the same places.
    ExpectTransparentIsBlack({92, 128}, {92, 138}, {28, 10});
    ExpectTransparentIsBlack({92, 128}, {92, 148}, {28, 10});
    int differing = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 28; ++x)
            differing += Sheet.pixel(92 + x, 138 + y) != Sheet.pixel(92 + x, 148 + y);
    EXPECT_GT(differing, 40) << "hover frame looks like the normal one";
}

TEST_F(DispatchSheet, BarsShowTheSeatColourDimAndLit)
{
    const THue hues[] = {THue::Green, THue::Purple, THue::Gold, THue::Grey};
    for (int y = 158; y < 164; ++y)
        for (int x = 92; x < 116; ++x)
            EXPECT_TRUE(Black(x, y));
    auto all = [](int, int) { return true; };
    for (int i = 0; i < 4; ++i) {
        // Four dim bars of six rows come first and the lit ones follow 4 * 6 = 24 rows later. Bar
        // 3 is dim at row 183 and lit at row 207.
        const QRgb dim = AverageColour(Sheet, QRect(92, 165 + 6 * i, 24, 6), all);
        const QRgb lit = AverageColour(Sheet, QRect(92, 189 + 6 * i, 24, 6), all);
        EXPECT_EQ(HueOf(lit), hues[i]) << "lit bar " << i << " is " << HueName(HueOf(lit));
        EXPECT_EQ(HueOf(dim), hues[i]) << "dim bar " << i << " is " << HueName(HueOf(dim));
        EXPECT_GT(qGray(lit), qGray(dim) + 40) << "bar " << i;
    }
}

TEST_F(DispatchSheet, OverlaysAreRedAndGreyChecksThatLetTheBarShowThrough)
{
    ExpectTransparentIsBlack({92, 213}, {92, 219}, {24, 6});
    ExpectTransparentIsBlack({92, 213}, {92, 225}, {24, 6});
    // Of the 24 * 6 = 144 mask pixels, 25 to 119 must be opaque, so that both the overlay and the
    // bar below it stay visible.
    int opaque = 0;
    for (int y = 213; y < 219; ++y)
        for (int x = 92; x < 116; ++x)
            opaque += Black(x, y);
    EXPECT_GT(opaque, 24);
    EXPECT_LT(opaque, 120);
    // AverageColour passes coordinates relative to its rectangle, so this one test of the mask
    // serves both overlay pictures. Without it the black gaps would darken the averages.
    auto checks = [&](int x, int y) { return Black(92 + x, 213 + y); };
    const QRgb blocked = AverageColour(Sheet, QRect(92, 219, 24, 6), checks);
    const QRgb gaveUp = AverageColour(Sheet, QRect(92, 225, 24, 6), checks);
    EXPECT_EQ(HueOf(blocked), THue::Red) << HueName(HueOf(blocked));
    EXPECT_EQ(HueOf(gaveUp), THue::Grey) << HueName(HueOf(gaveUp));
}

TEST_F(DispatchSheet, WaitingOverlayIsPaleBlueStripesThatLetTheBarShowThrough)
{
    ExpectTransparentIsBlack({92, 231}, {92, 237}, {24, 6});
    int opaque = 0;
    for (int y = 231; y < 237; ++y)
        for (int x = 92; x < 116; ++x)
            opaque += Black(x, y);
    EXPECT_GT(opaque, 24);
    EXPECT_LT(opaque, 120);
    // Stripes, not the checks of the other overlays: the opaque pixels of two
    // rows in a row are one pixel apart.
    for (int x = 92; x < 115; ++x)
        EXPECT_EQ(Black(x, 232), Black(x + 1, 231)) << x;
    auto stripes = [&](int x, int y) { return Black(92 + x, 231 + y); };
    const QRgb waiting = AverageColour(Sheet, QRect(92, 237, 24, 6), stripes);
    EXPECT_EQ(HueOf(waiting), THue::Blue) << HueName(HueOf(waiting));
    EXPECT_GT(qGray(waiting), 160);
}

// The fatal assertion stops at the first black pixel, where a non-fatal one could report up to 120
// * 128 = 15360 of them.
TEST_F(DispatchSheet, BackgroundTileHasNoHoles)
{
    // Copied plainly five times down the panel; a black pixel would show as a speck.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_FALSE(Black(x, y)) << x << "," << y;
}
