#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/memory_dc.h"
#include "platform/message_box.h"
#include "platform/screen_flush.h"
#include "platform/sleep.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "tests/support/gui_helpers.h"

namespace {

// A surface with a pattern where every pixel differs from its neighbours.
void Pattern(TBitmap& b, unsigned seed)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, RGB((x * 37 + seed) & 0xFF, (y * 53 + seed * 3) & 0xFF, ((x ^ y) * 29 + seed) & 0xFF));
}

TEST(BitBlt, MaskThenPictureIsExactOnEveryBit)
{
    // A sprite sheet: a mask (black where the sprite is, white elsewhere) and
    // a picture (black where transparent), side by side.
    TBitmap sheet(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inSprite = (x - 5) * (x - 5) + (y - 5) * (y - 5) < 12;
            sheet.SetPixel(x, y, inSprite ? RGB(0, 0, 0) : RGB(255, 255, 255));
            sheet.SetPixel(10 + x, y, inSprite ? RGB(200 - x, 17 * y, 0x5a) : RGB(0, 0, 0));
        }
    TBitmap target(30, 30);
    Pattern(target, 11);
    const TBitmap before = target;
    TMemoryDC sheetDC, targetDC;
    sheetDC.SelectObject(sheet);
    targetDC.SelectObject(target);

    // A sub-rectangle of the sprite (the right part of it) at (13, 7).
    ASSERT_TRUE(targetDC.BitBlt(13, 7, 6, 8, sheetDC, 3, 1, SRCAND));
    ASSERT_TRUE(targetDC.BitBlt(13, 7, 6, 8, sheetDC, 13, 1, SRCPAINT));

    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            COLORREF expected = before.GetPixel(x, y);
            if (x >= 13 && x < 19 && y >= 7 && y < 15) {
                const COLORREF mask = sheet.GetPixel(x - 13 + 3, y - 7 + 1);
                const COLORREF picture = sheet.GetPixel(x - 13 + 13, y - 7 + 1);
                expected = (expected & mask) | picture;
            }
            ASSERT_EQ(targetDC.GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(BitBlt, CopyIsClippedToBothSurfaces)
{
    TBitmap source(8, 8), target(10, 10);
    Pattern(source, 1);
    target.Image().fill(0xff102030u);
    TMemoryDC s, t;
    s.SelectObject(source);
    t.SelectObject(target);
    // Starts left of and above the target, and reads past the source's end.
    ASSERT_TRUE(t.BitBlt(-2, -1, 12, 12, s, 0, 0, SRCCOPY));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const int sx = x + 2, sy = y + 1;
            const COLORREF expected = (sx < 8 && sy < 8) ? source.GetPixel(sx, sy) : RGB(0x10, 0x20, 0x30);
            ASSERT_EQ(t.GetPixel(x, y), expected) << x << "," << y;
        }
    // A source point outside the source copies nothing of it.
    const TBitmap untouched = target;
    ASSERT_TRUE(t.BitBlt(0, 0, 4, 4, s, 20, 20, SRCCOPY));
    EXPECT_EQ(t.GetPixel(0, 0), untouched.GetPixel(0, 0));
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceReadsTheOldPixels)
{
    TBitmap b(16, 4);
    Pattern(b, 5);
    const TBitmap before = b;
    TMemoryDC dc;
    dc.SelectObject(b);
    ASSERT_TRUE(dc.BitBlt(3, 0, 10, 4, dc, 0, 0, SRCCOPY));
    for (int x = 3; x < 13; ++x)
        EXPECT_EQ(b.GetPixel(x, 2), before.GetPixel(x - 3, 2)) << x;
}

// What one pixel becomes, written out per operation as the rule says.
COLORREF Expected(DWORD rop, COLORREF dst, COLORREF src)
{
    switch (rop) {
    case SRCAND: return dst & src;
    case SRCPAINT: return dst | src;
    case SRCINVERT: return dst ^ src;
    case NOTSRCCOPY: return ~src & 0xffffffu;
    case BLACKNESS: return RGB(0, 0, 0);
    case WHITENESS: return RGB(255, 255, 255);
    default: return src;
    }
}

TEST(BitBlt, EveryOperationIsExactWhenClippedAndWhenSourceOverlapsTarget)
{
    struct Case {
        int x, y, w, h, sx, sy;
        bool sameSurface;
    };
    const Case cases[] = {
        {5, 4, 9, 7, 2, 1, false},     // inside both
        {-3, -2, 12, 9, 0, 0, false},  // starts off the target's top-left
        {4, 3, 30, 30, 1, 2, false},   // runs past the source's and the target's ends
        {2, 2, 6, 6, -4, -1, false},   // source point off the source's top-left
        {3, 2, 10, 8, 0, 0, true},     // overlap, target right of and below the source
        {0, 0, 10, 8, 3, 2, true},     // overlap, target left of and above
        {4, 1, 9, 6, 1, 1, true},      // overlap within the same rows
        {1, 5, 9, 6, 1, 1, true},      // overlap within the same columns
    };
    for (DWORD rop : {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, BLACKNESS, WHITENESS})
        for (const Case& c : cases) {
            TBitmap source(16, 12), target(20, 14);
            Pattern(source, 3);
            Pattern(target, 8);
            const TBitmap targetBefore = target;
            const TBitmap& from = c.sameSurface ? targetBefore : source;
            TMemoryDC s, t;
            s.SelectObject(source);
            t.SelectObject(target);
            ASSERT_TRUE(t.BitBlt(c.x, c.y, c.w, c.h, c.sameSurface ? t : s, c.sx, c.sy, rop));
            for (int y = 0; y < target.Height(); ++y)
                for (int x = 0; x < target.Width(); ++x) {
                    const int sx = x - c.x + c.sx, sy = y - c.y + c.sy;
                    const bool inArea = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                    const bool uses = rop != BLACKNESS && rop != WHITENESS;
                    const bool inSource = sx >= 0 && sy >= 0 && sx < from.Width() && sy < from.Height();
                    COLORREF expected = targetBefore.GetPixel(x, y);
                    if (inArea && (!uses || inSource))
                        expected = Expected(rop, expected, uses ? from.GetPixel(sx, sy) : 0);
                    ASSERT_EQ(target.GetPixel(x, y), expected)
                        << std::hex << rop << std::dec << " case " << (&c - cases) << " at " << x << "," << y;
                    ASSERT_EQ(qAlpha(target.Image().pixel(x, y)), 0xff);
                }
        }
}

TEST(BitBlt, AMemoryDCWithoutABitmapDrawsNothing)
{
    TBitmap source(4, 4);
    TMemoryDC empty, s;
    s.SelectObject(source);
    EXPECT_FALSE(empty.BitBlt(0, 0, 4, 4, s, 0, 0, SRCCOPY));
    EXPECT_FALSE(s.BitBlt(0, 0, 4, 4, empty, 0, 0, SRCCOPY));
    EXPECT_EQ(empty.GetPixel(0, 0), CLR_INVALID);
}

// An 8-bit palettised BMP: 4 x 2 pixels, rows bottom-up, padded to 4 bytes.
std::vector<unsigned char> PalettisedBmp()
{
    const unsigned width = 4, height = 2, colours = 256;
    const unsigned pixelOffset = 14 + 40 + colours * 4;
    const unsigned fileSize = pixelOffset + width * height;
    std::vector<unsigned char> f;
    auto u16 = [&](unsigned v) { f.push_back(v & 0xFF); f.push_back((v >> 8) & 0xFF); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF); u16(v >> 16); };
    f.push_back('B');
    f.push_back('M');
    u32(fileSize);
    u32(0);
    u32(pixelOffset);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    u16(8);
    u32(0);
    u32(width * height);
    u32(2835);
    u32(2835);
    u32(colours);
    u32(0);
    for (unsigned i = 0; i < colours; ++i) {  // B, G, R, 0
        f.push_back(static_cast<unsigned char>(i));
        f.push_back(static_cast<unsigned char>(255 - i));
        f.push_back(static_cast<unsigned char>((i * 7) & 0xFF));
        f.push_back(0);
    }
    // Bottom row first: indexes 10, 11, 12, 13; then the top row 0, 1, 2, 255.
    for (unsigned char i : {10, 11, 12, 13, 0, 1, 2, 255})
        f.push_back(i);
    return f;
}

TEST(Bitmap, PalettisedBmpLoadsAsOpaqueRgb)
{
    const std::vector<unsigned char> bytes = PalettisedBmp();
    TBitmap b(bytes.data(), bytes.size());
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Image().format(), QImage::Format_RGB32);
    auto colour = [](unsigned i) { return RGB((i * 7) & 0xFF, 255 - i, i); };
    EXPECT_EQ(b.GetPixel(0, 0), colour(0));
    EXPECT_EQ(b.GetPixel(3, 0), colour(255));
    EXPECT_EQ(b.GetPixel(2, 1), colour(12));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(b.Image().pixel(x, y)), 0xff);
}

TEST(Bitmap, MissingOrBrokenPicturesAreInvalidNotFatal)
{
    TBitmap missing(nullptr, "IDBMP_NO_SUCH_PICTURE");
    EXPECT_FALSE(missing.IsValid());
    const unsigned char junk[] = {'B', 'M', 1, 2, 3};
    TBitmap broken(junk, sizeof junk);
    EXPECT_FALSE(broken.IsValid());
    TMemoryDC dc;
    dc.SelectObject(broken);
    EXPECT_FALSE(dc.IsValid());
}

TEST(Bitmap, BitmapsOfOnePictureShareItsPixelsUntilOneIsDrawnInto)
{
    TBitmap first(nullptr, "IDBMP_ALONE");
    TBitmap second(nullptr, "IDBMP_ALONE");
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.Image().constBits(), second.Image().constBits());  // decoded once

    const COLORREF before = second.GetPixel(0, 0);
    ASSERT_NE(before, RGB(0, 0, 0));
    TBitmap black(1, 1);
    TMemoryDC source, target;
    source.SelectObject(black);
    target.SelectObject(first);
    ASSERT_TRUE(target.BitBlt(0, 0, 1, 1, source, 0, 0, SRCCOPY));
    EXPECT_EQ(first.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(second.GetPixel(0, 0), before);
    // A bitmap made afterwards has the picture as it was made, not as drawn.
    TBitmap third(nullptr, "IDBMP_ALONE");
    EXPECT_EQ(third.GetPixel(0, 0), before);
}

// A window whose Paint copies from a back buffer, as the game's windows do.
class TBufferedWindow : public TWindow {
public:
    TBufferedWindow() : TWindow(nullptr, "buffered"), Buffer(60, 40)
    {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = 10;
        Attr.Y = 10;
        Attr.W = 60;
        Attr.H = 40;
        Back.SelectObject(Buffer);
        Buffer.Image().fill(0xff336699u);
    }
    void Paint(TDC& dc, bool, const TRect& rect) override
    {
        ++Paints;
        dc.BitBlt(rect, Back, rect.TopLeft(), SRCCOPY);
    }
    TBitmap Buffer;
    TMemoryDC Back;
    int Paints = 0;
};

// What the screen shows of a window's client point (the offscreen screen
// composes what was flushed to it), as 0xRRGGBB.
unsigned Shown(TWindow& w, int x, int y)
{
    QWidget* widget = w.GetWidget();
    const QImage shown = widget->screen()->grabWindow(widget->winId()).toImage();
    return shown.pixel(x, y) & 0xffffffu;
}

// Draws a 4 x 4 square of one colour at (x, y) of the window.
void Square(TWindow& w, int x, int y, unsigned rgb)
{
    TBitmap square(4, 4);
    square.Image().fill(0xff000000u | rgb);
    TMemoryDC source;
    source.SelectObject(square);
    TClientDC(w).BitBlt(x, y, 4, 4, source, 0, 0, SRCCOPY);
}

TEST(ClientDC, DrawsIntoTheWindowAndPaintRestoresFromTheBackBuffer)
{
    TBufferedWindow w;
    ASSERT_TRUE(w.Create());
    testsupport::PumpEvents();
    EXPECT_GE(w.Paints, 1) << "the first show paints the window";
    TClientDC dc(w);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0x33, 0x66, 0x99));
    const int paintsBefore = w.Paints;
    Square(w, 2, 3, 0xff0000u);
    EXPECT_EQ(dc.GetPixel(3, 4), RGB(255, 0, 0)) << "the window holds it at once";
    EXPECT_EQ(Shown(w, 3, 4), 0x336699u) << "the screen gets it at the next pause";
    // Back in the event loop: on screen, without asking the window to paint again.
    testsupport::PumpEvents();
    EXPECT_EQ(w.Paints, paintsBefore);
    EXPECT_EQ(Shown(w, 3, 4), 0xff0000u);
    EXPECT_EQ(Shown(w, 8, 4), 0x336699u);
    // A repaint the system asks for copies the back buffer over it.
    w.Invalidate(false);
    testsupport::PumpEvents();
    EXPECT_EQ(dc.GetPixel(3, 4), RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(Shown(w, 3, 4), 0x336699u);
}

// Draws twenty squares when it gets message 2001, and counts its paint events.
class TMoveWindow : public TBufferedWindow {
public:
    TMoveWindow() { Responds(Responses); }
    void EvMove()
    {
        for (int i = 0; i < 20; ++i)
            Square(*this, (i % 10) * 6, (i / 10) * 20, 0x00c000u);
    }
    bool Create()
    {
        if (!TBufferedWindow::Create())
            return false;
        GetWidget()->installEventFilter(&Counter);
        return true;
    }
    struct TPaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            Paints += e->type() == QEvent::Paint;
            return false;
        }
        int Paints = 0;
    } Counter;
    static const TResponseTable<TMoveWindow> Responses;
};
const TResponseTable<TMoveWindow> TMoveWindow::Responses{{2001, &TMoveWindow::EvMove}};

TEST(ClientDC, WhatAMessageDrawsReachesTheScreenInOneFlushWhenItsHandlerReturns)
{
    TMoveWindow w;
    ASSERT_TRUE(w.Create());
    testsupport::PumpEvents();
    w.Counter.Paints = 0;
    w.PostMessage(2001);
    testsupport::PumpEvents();
    EXPECT_EQ(w.Counter.Paints, 1) << "twenty rectangles, one paint and one flush";
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Shown(w, (i % 10) * 6 + 1, (i / 10) * 20 + 1), 0x00c000u) << i;
    EXPECT_EQ(Shown(w, 5, 1), 0x336699u) << "and only the rectangles drawn";
}

// The clock frames are measured with, moved by the messages themselves.
long long FakeNow = 0;
long long FakeClock() { return FakeNow; }

// Message 2002 (step, milliseconds): notes whether the square of the step
// before is on screen, draws its own square, which overlaps the one before by
// a pixel, and moves the clock on.
class TChainWindow : public TBufferedWindow {
public:
    TChainWindow() { Responds(Responses); }
    void EvStep(WPARAM step, LPARAM ms)
    {
        if (step > 0)
            SeenBefore.push_back(Shown(*this, static_cast<int>(step - 1) * 3 + 1, 1) == 0x00c000u);
        Square(*this, static_cast<int>(step) * 3, 0, 0x00c000u);
        FakeNow += ms;
    }
    std::vector<bool> SeenBefore;
    static const TResponseTable<TChainWindow> Responses;
};
const TResponseTable<TChainWindow> TChainWindow::Responses{{2002, &TChainWindow::EvStep}};

TEST(ClientDC, AChainOfMessagesIsShownOncePerFrameAndWhollyWhenTheQueueDrains)
{
    TChainWindow w;
    ASSERT_TRUE(w.Create());
    testsupport::PumpEvents();
    const TFrameClock previous = SetFrameClock(&FakeClock);
    FakeNow = 1'000'000'000;
    // The clock each step leaves behind it, from the first step's start.
    const long long ms[] = {0, 0, FrameMs - 1, 1, 0};
    for (int step = 0; step < 5; ++step)
        w.PostMessage(2002, static_cast<WPARAM>(step), static_cast<LPARAM>(ms[step]));
    testsupport::PumpEvents();
    SetFrameClock(previous);
    // Step 0 comes after a long quiet time: seen at once. Steps 1 and 2 come
    // within the frame that flush started: held. Step 3 ends the frame.
    EXPECT_EQ(w.SeenBefore, (std::vector<bool>{true, false, false, true}));
    for (int x = 0; x < 4 * 3 + 4; ++x)
        EXPECT_EQ(Shown(w, x, 1), 0x00c000u) << "all of it once the queue is empty, x " << x;
    EXPECT_EQ(Shown(w, 4 * 3 + 4, 1), 0x336699u);
}

TEST(ClientDC, WhatWasDrawnIsOnScreenAtEveryPause)
{
    static const unsigned char Wave[] = {'R', 'I', 'F', 'F', 37, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                         16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0,
                                         'd', 'a', 't', 'a', 1, 0, 0, 0, 0x80};
    TDialogTemplate modal;
    modal.Id = 4302;
    modal.Style = WS_POPUP | WS_BORDER;
    modal.W = 40;
    modal.H = 20;
    RegisterDialogTemplate(modal);

    // Each pause, and what the screen shows during it (for the blocking
    // ones, right after: nothing ran the event loop meanwhile).
    struct Pause {
        const char* name;
        std::function<unsigned(TWindow&)> shownDuring;
    };
    const Pause pauses[] = {
        {"sleep", [](TWindow& w) { Sleep(1); return Shown(w, 21, 21); }},
        {"synchronous sound", [](TWindow& w) { sndPlaySound(Wave, SND_SYNC | SND_MEMORY); return Shown(w, 21, 21); }},
        {"message box",
         [](TWindow& w) {
             unsigned seen = 0;
             const TMessageBoxHook previous =
                 SetMessageBoxHook([&](const TMessageBoxCall&) { seen = Shown(w, 21, 21); return IDOK; });
             MessageBox(nullptr, "text", "caption", MB_OK);
             SetMessageBoxHook(previous);
             return seen;
         }},
        {"modal dialog",
         [](TWindow& w) {
             unsigned seen = 0;
             testsupport::WhenModal([&](TDialog& d) { seen = Shown(w, 21, 21); d.CloseWindow(IDCANCEL); });
             TDialog(nullptr, 4302).Execute();
             return seen;
         }},
    };
    for (const Pause& pause : pauses) {
        TBufferedWindow w;
        ASSERT_TRUE(w.Create());
        testsupport::PumpEvents();
        Square(w, 20, 20, 0xc00000u);
        ASSERT_EQ(Shown(w, 21, 21), 0x336699u) << pause.name << ": not before the pause";
        EXPECT_EQ(pause.shownDuring(w), 0xc00000u) << pause.name;
    }
    UnregisterDialogTemplate(4302);
}

TEST(ClientDC, AWindowThatIsGoneDrawsNothing)
{
    auto w = std::make_unique<TBufferedWindow>();
    ASSERT_TRUE(w->Create());
    TClientDC dc(*w);
    w->Destroy();
    TBitmap source(2, 2);
    TMemoryDC s;
    s.SelectObject(source);
    EXPECT_FALSE(dc.BitBlt(0, 0, 2, 2, s, 0, 0, SRCCOPY));
}

}  // namespace
