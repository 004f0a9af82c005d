// Drawing on a screen of twice the density (the suite sets
// QT_SCALE_FACTOR=2): bitmaps are held at 2x, the game's logical rectangles
// cover whole 2 x 2 blocks of device pixels, and the raster operations stay
// exact on every device pixel.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include "platform/bitmap.h"
#include "platform/memory_dc.h"

namespace {

// The whole suite runs as on a screen of twice the density: set before main
// makes the toolkit application.
[[maybe_unused]] const bool TwiceTheDensity = qputenv("QT_SCALE_FACTOR", "2");

// Every device pixel its own colour, so a copy that lands a device pixel off
// cannot pass for a right one.
void DevicePattern(TBitmap& b, unsigned seed)
{
    QImage& image = b.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + seed) & 0xff, (y * 53 + seed * 3) & 0xff, ((x ^ y) * 29 + seed) & 0xff));
}

QRgb Device(const TBitmap& b, int x, int y) { return b.Image().pixel(x, y) & 0xffffffu; }

}  // namespace

TEST(DrawingAt2x, BitmapsAreHeldAtTwiceThePixelsAndAddressedInLogicalOnes)
{
    TBitmap b(5, 3);
    ASSERT_EQ(b.Ratio(), 2);
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.Image().size(), QSize(10, 6));
    // A logical pixel is set whole and read from its upper-left device pixel.
    ASSERT_TRUE(b.SetPixel(4, 2, RGB(10, 20, 30)));
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(Device(b, 8 + dx, 4 + dy), qRgb(10, 20, 30) & 0xffffffu);
    EXPECT_EQ(b.GetPixel(4, 2), RGB(10, 20, 30));
    EXPECT_EQ(b.GetPixel(5, 0), CLR_INVALID);
    EXPECT_FALSE(b.SetPixel(0, 3, RGB(1, 1, 1)));
    // A copy keeps the ratio.
    const TBitmap copy = b;
    EXPECT_EQ(copy.Ratio(), 2);
    EXPECT_EQ(copy.GetPixel(4, 2), RGB(10, 20, 30));

    TMemoryDC dc;
    dc.SelectObject(b);
    EXPECT_EQ(dc.GetSize(), TSize(5, 3));
    ASSERT_TRUE(dc.FillRect(TRect(-1, 1, 2, 9), RGB(200, 0, 0)));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(Device(b, x, y) == (qRgb(200, 0, 0) & 0xffffffu), x < 4 && y >= 2) << x << "," << y;
}

TEST(DrawingAt2x, MaskThenPictureAndCopiesAreExactOnEveryDevicePixel)
{
    // A sheet of mask (black inside a round sprite at 2x detail) and picture.
    TBitmap sheet(20, 10);
    QImage& pixels = sheet.Image();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inSprite = (x - 10) * (x - 10) + (y - 10) * (y - 10) < 50;
            pixels.setPixel(x, y, inSprite ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            pixels.setPixel(20 + x, y, inSprite ? qRgb(200 - x, 11 * y, 0x5a) : qRgb(0, 0, 0));
        }
    TBitmap target(30, 30);
    DevicePattern(target, 11);
    const TBitmap before = target;
    TMemoryDC sheetDC, targetDC;
    sheetDC.SelectObject(sheet);
    targetDC.SelectObject(target);

    struct TCase { DWORD rop; int sourceX; };
    for (const TCase c : {TCase{SRCAND, 3}, {SRCPAINT, 13}})
        ASSERT_TRUE(targetDC.BitBlt(13, 7, 6, 8, sheetDC, c.sourceX, 1, c.rop));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            QRgb expected = Device(before, x, y);
            if (x >= 26 && x < 38 && y >= 14 && y < 30) {
                const QRgb mask = Device(sheet, x - 26 + 6, y - 14 + 2);
                const QRgb picture = Device(sheet, x - 26 + 26, y - 14 + 2);
                expected = (expected & mask) | picture;
            }
            ASSERT_EQ(Device(target, x, y), expected) << x << "," << y;
        }

    // Within one surface, overlapping: the source is read as it was.
    const TBitmap moved = target;
    ASSERT_TRUE(targetDC.BitBlt(1, 1, 10, 10, targetDC, 0, 0, SRCCOPY));
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 22; ++x)
            ASSERT_EQ(Device(target, x, y), Device(moved, x - 2, y - 2)) << x << "," << y;
}

TEST(DrawingAt2x, APictureAt1xCoversEachLogicalPixelWithItsColour)
{
    // A picture decoded from bytes has no 2x art: ratio 1, doubled on the way.
    const QByteArray ppm("P3\n3 2\n255\n10 0 0  20 0 0  30 0 0\n40 0 0  50 0 0  60 0 0\n");
    TBitmap picture(ppm.constData(), static_cast<std::size_t>(ppm.size()));
    ASSERT_EQ(picture.Ratio(), 1);
    TBitmap target(4, 4);
    TMemoryDC from, to;
    from.SelectObject(picture);
    to.SelectObject(target);
    // From (-1, 0): the column left of the picture is clipped, the rest lands one
    // logical pixel to the right.
    ASSERT_TRUE(to.BitBlt(0, 1, 4, 2, from, -1, 0, SRCCOPY));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int lx = x / 2, ly = y / 2;
            const bool covered = lx >= 1 && ly >= 1 && ly <= 2;
            const QRgb expected = covered ? qRgb(10 * ((ly - 1) * 3 + lx), 0, 0) & 0xffffffu : 0u;
            ASSERT_EQ(Device(target, x, y), expected) << x << "," << y;
        }
}

TEST(DrawingAt2x, ANamedBitmapTakesIts2xArtOnlyWhenItIsTwiceTheSize)
{
    struct TCase { const char* name; int ratio; COLORREF firstPixel; };
    for (const TCase c : {TCase{"IDBMP_TWIN", 2, RGB(1, 2, 3)}, {"IDBMP_ALONE", 1, RGB(200, 100, 0)},
                          {"IDBMP_MISFIT", 1, RGB(90, 90, 90)}}) {
        const TBitmap b(nullptr, c.name);
        ASSERT_TRUE(b.IsValid()) << c.name;
        EXPECT_EQ(b.Ratio(), c.ratio) << c.name;
        EXPECT_EQ(b.Width(), 2) << c.name;
        EXPECT_EQ(b.Height(), 1) << c.name;
        EXPECT_EQ(b.GetPixel(0, 0), c.firstPixel) << c.name;
    }
    EXPECT_FALSE(TBitmap(nullptr, "IDBMP_NONE").IsValid());
}
