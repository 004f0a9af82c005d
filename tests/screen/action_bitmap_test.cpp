// The picture button on its own: an owner window, an off-screen target and the
// panel's sprite sheet.

#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/memory_dc.h"
#include "platform/window.h"
#include "screen/action_bitmap.h"

namespace {
// Must not be black: the mask is combined by AND, and on a black ground its effect could not be
// seen.
constexpr COLORREF Fill = RGB(10, 20, 30);
}

class ActionBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Owner.Attr.W = 200;
        Owner.Attr.H = 100;
        ASSERT_TRUE(Owner.Create());
        TargetDC.SelectObject(TargetBitmap);
        TargetDC.FillRect(TRect(0, 0, 200, 100), Fill);
        // From here on the button draws into TargetDC, where the tests read the pixels back.
        ASSERT_TRUE(Button.SetBitmap("IDBMP_DISPATCH_PICTURES", &TargetDC));
        Button.SetOffset(18, 10);
        // The first two rectangles are the whole mask and the face, both 80 by 40. Then come
        // pieces, each a place on the button followed by its sheet rectangle: (17, 13) with 17..64
        // by 181..192 is 47 by 11 pixels. A record starting with -1 ends the list.
        Button.AddEntries(1, {0, 128, 80, 168, 0, 168, 80, 208, 17, 13, 17, 181, 64, 192, 17, 13, 0, 208, 47, 219,
                              -1, 0, 0, 0, 0, 0});
        Button.AddEntries(2, {14, 3, 63, 34, 70, 7, 70, 7, -1, 0, 0, 0});
        ASSERT_TRUE(Sheet.IsValid());
    }
    // Takes the bitmap out of the DC before either member is destroyed.
    void TearDown() override { TargetDC.RestoreBitmap(); }

    COLORREF At(int x, int y) { return TargetDC.GetPixel(x, y); }
    // What a picture at (left, top) of the sheet shows at button pixel (bx, by)
    // over the fill, through the mask.
    COLORREF Composed(int bx, int by, int left, int top)
    {
        // Where the mask is white the fill survives and the picture is added by OR; where it is
        // black only the picture's pixel remains.
        return (Fill & Sheet.GetPixel(bx, 128 + by)) | Sheet.GetPixel(left, top);
    }
    bool Untouched()
    {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(x, y) != Fill)
                    return false;
        return true;
    }

    // Order matters: members are destroyed in reverse, so the button goes before the owner, the
    // target DC and the sheet it was set up with.
    TWindow Owner{nullptr};
    TBitmap TargetBitmap{200, 100};
    TMemoryDC TargetDC;
    TBitmap Sheet{nullptr, "IDBMP_DISPATCH_PICTURES"};
    TActionBitmap Button{&Owner};
};

TEST_F(ActionBitmapTest, HoverReportsEnteringOnceAndLeavingOnce)
{
    EXPECT_EQ(Button.TrackMouse(TPoint(50, 30)), 1);
    EXPECT_EQ(Button.TrackMouse(TPoint(52, 31)), 0);
    EXPECT_EQ(Button.TrackMouse(TPoint(150, 90)), -1);
    EXPECT_EQ(Button.TrackMouse(TPoint(151, 90)), 0);
    EXPECT_EQ(Button.TrackMouse(TPoint(50, 30)), 1);
    // Release also forgets the hover, so the same point counts as entering again.
    Button.Release();
    EXPECT_EQ(Button.Hovered, 0);
    EXPECT_EQ(Button.TrackMouse(TPoint(50, 30)), 1);
}

TEST_F(ActionBitmapTest, HitAreasAreOffsetAndOnePixelWiderAndTaller)
{
    // Both ends of an area hit, so 49 by 31 answers on 50 by 32 pixels. Columns start one past
    // left plus 18 (14 gives 33), rows at top plus 10 (3 gives 13).
    struct Probe { int x, y; bool hit; };
    // (14, 3, 63, 34) at offset (18, 10): x 33..82, y 13..44; (70, 7, 70, 7): the one pixel (89, 17).
    for (Probe p : {Probe{33, 13, true}, {82, 44, true}, {32, 13, false}, {83, 20, false}, {40, 12, false},
                    {40, 45, false}, {89, 17, true}, {88, 17, false}, {90, 17, false}, {89, 18, false}})
        EXPECT_EQ(Button.PressAt(TPoint(p.x, p.y)), p.hit) << p.x << "," << p.y;
}

TEST_F(ActionBitmapTest, PressOutsideDrawsNothing)
{
    EXPECT_FALSE(Button.PressAt(TPoint(5, 5)));
    EXPECT_TRUE(Untouched());
}

TEST_F(ActionBitmapTest, APieceIsDrawnAtItsPlaceThroughItsPartOfTheMask)
{
    Button.SetPressPictures(2, 3);
    ASSERT_TRUE(Button.PressAt(TPoint(50, 30)));
    bool changed = false;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Removes the button's offset and then the piece's place: target pixel (35, 23) is
            // piece pixel (0, 0), taken from (17, 181) of the sheet.
            const int px = x - 18 - 17, py = y - 10 - 13;
            const bool inPiece = px >= 0 && px < 47 && py >= 0 && py < 11;
            const COLORREF wanted = inPiece ? Composed(17 + px, 13 + py, 17 + px, 181 + py) : Fill;
            ASSERT_EQ(At(x, y), wanted) << x << "," << y;
            changed = changed || At(x, y) != Fill;
        }
    }
    // Without this the comparison would also pass if the composed piece were nothing but fill.
    EXPECT_TRUE(changed);

    Button.Release();   // the orange caption, from its own region
    for (int py = 0; py < 11; ++py)
        for (int px = 0; px < 47; ++px)
            ASSERT_EQ(At(18 + 17 + px, 10 + 13 + py), Composed(17 + px, 13 + py, px, 208 + py)) << px << "," << py;
}

TEST_F(ActionBitmapTest, WithTheDefaultPicturesEveryChangeDrawsTheFaceThroughTheWholeMask)
{
    Button.TrackMouse(TPoint(50, 30));
    for (int by = 0; by < 40; ++by)
        for (int bx = 0; bx < 80; ++bx)
            ASSERT_EQ(At(18 + bx, 10 + by), Composed(bx, by, bx, 168 + by)) << bx << "," << by;
    // The face covers columns 18 to 97, so these are the nearest pixels on either side.
    EXPECT_EQ(At(17, 10), Fill);
    EXPECT_EQ(At(98, 10), Fill);
}
