/*
 * Exercises the Win32-style calls of the platform layer, which runs on Qt, and compares what they
 * return with what the Qt widgets, screen and event queue show. TCounter supplies a real window
 * where a test needs one. Posted messages wait in the queue until PumpEvents runs, which lets a
 * test look at the state before and after delivery. The metric override and the dialog template
 * are visible beyond the test that sets them, so each is removed again in that same test.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/clipboard.h"
#include "platform/cursor_pos.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/memory_dc.h"
#include "platform/message_box.h"
#include "platform/sleep.h"
#include "platform/system_metrics.h"
#include "platform/window.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/message_box_recorder.h"

namespace {

// A small popup that counts the deliveries of message 2001. Ticks moves only when the response
// table routes that message to EvTick, so it tells whether the queue has been handled.
class TCounter : public TWindow {
public:
    TCounter() : TWindow(nullptr, "counter")
    {
        Responds(Responses);
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.W = 40;
        Attr.H = 30;
    }
    void EvTick() { ++Ticks; }
    int Ticks = 0;
    static const TResponseTable<TCounter> Responses;
};

const TResponseTable<TCounter> TCounter::Responses{{2001, &TCounter::EvTick}};

TEST(MessageBoxes, AreRecordedWithOwnerCaptionAndText)
{
    TCounter owner;
    ASSERT_TRUE(owner.Create());
    EXPECT_EQ(MessageBox(nullptr, "Files are missing.\n", "Quorvane critical error", MB_OK), IDOK);
    EXPECT_EQ(owner.MessageBox("Rien \xc3\xa0 lire", "Erreur"), IDOK);
    // Both calls returned IDOK with nobody there to press a button. The list must hold exactly
    // these two boxes, in call order, so records left by an earlier test would break the count.
    const auto& boxes = testsupport::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Owner, nullptr);
    EXPECT_EQ(boxes[0].Caption, "Quorvane critical error");
    EXPECT_EQ(boxes[0].Text, "Files are missing.\n");
    EXPECT_EQ(boxes[1].Owner, &owner);
    EXPECT_EQ(boxes[1].Text, "Rien \xc3\xa0 lire");
}

TEST(SystemMetrics, FramesAreFixedAndTheScreenCanBeOverridden)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CYFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXFIXEDFRAME), 3);
    EXPECT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_GT(GetSystemMetrics(SM_CYMENU), 0);
    const int real = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_GT(real, 0);
    OverrideSystemMetric(SM_CXSCREEN, 640);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    // Without this, later tests in the same process would go on seeing a screen 640 wide.
    ClearSystemMetricOverrides();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), real);
}

TEST(Sleep, BlocksTheThreadAndHoldsPostedMessages)
{
    TCounter w;
    ASSERT_TRUE(w.Create());
    // Posted before the sleep, so the message is already waiting while the thread is blocked.
    w.PostMessage(2001);
    QElapsedTimer timer;
    timer.start();
    Sleep(60);
    EXPECT_GE(timer.elapsed(), 60);
    EXPECT_EQ(w.Ticks, 0) << "no message is handled during a sleep";
    testsupport::PumpEvents();
    EXPECT_EQ(w.Ticks, 1);
}

TEST(Sleep, WhatWasDrawnShowsDuringTheSleepEvenInAWindowJustShown)
{
    TCounter w;
    ASSERT_TRUE(w.Create());  // shown now, not yet exposed: no event loop ran
    TBitmap green(10, 10);
    // The fill value is ARGB: opaque, with green 0xc0. The pixel (4, 4) read below lies inside
    // this 10 by 10 block.
    green.Image().fill(0xff00c000u);
    TMemoryDC source;
    source.SelectObject(green);
    TClientDC dc(w);
    ASSERT_TRUE(dc.BitBlt(0, 0, 10, 10, source, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(0, 0xc0, 0));
    // Even the shortest sleep has to expose the window and bring the drawing to the screen, as no
    // events are pumped in this test.
    Sleep(1);
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(0, 0xc0, 0));
    QWidget* widget = w.GetWidget();
    ASSERT_TRUE(widget->windowHandle()->isExposed());
    // Reads the screen rather than the device context, which would give the right colour even if
    // nothing had become visible. The mask below drops the alpha byte.
    const QImage shown = widget->screen()->grabWindow(widget->winId()).toImage();
    EXPECT_EQ(shown.pixel(4, 4) & 0xffffffu, 0x00c000u);
}

TEST(ModelessDialog, IsOnScreenWhenCreateReturns)
{
    TDialogTemplate t;
    t.Id = 4301;
    t.Style = WS_POPUP | WS_BORDER | WS_THICKFRAME | WS_DISABLED;
    t.W = 60;
    t.H = 30;
    // The dialog finds its template by the number 4301, so registration has to come before Create.
    RegisterDialogTemplate(t);
    TDialog splash(nullptr, 4301);
    ASSERT_TRUE(splash.Create());
    EXPECT_TRUE(splash.GetWidget()->windowHandle()->isExposed());
    EXPECT_TRUE(splash.GetWidget()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "takes no input";
    splash.CloseWindow(IDCANCEL);
    EXPECT_FALSE(splash.IsWindow());
    UnregisterDialogTemplate(4301);
}

TEST(CursorPos, SetThenGetGivesTheSamePoint)
{
    ASSERT_TRUE(SetCursorPos(123, 77));
    TPoint p;
    ASSERT_TRUE(GetCursorPos(p));
    EXPECT_EQ(p, TPoint(123, 77));
}

TEST(Clipboard, HoldsTheTextCopiedLastWithEveryCharacterIntact)
{
    ASSERT_TRUE(SetClipboardText("quorvane://10.0.0.1:41250/first"));
    const std::string link = "quorvane://192.168.1.20:41250/\xE6\x8B\x9B\xE5\xBE\x85 invit\xC3\xA9";
    ASSERT_TRUE(SetClipboardText(link));
    EXPECT_EQ(GetClipboardText(), link);
}

TEST(WindowTexts, AreCutOnACharacterBoundary)
{
    TCounter w;
    w.SetWindowText("ab\xc3\xa9");  // "abé": 4 bytes
    // Room for three bytes and the terminator. Three bytes would end in the middle of the two-byte
    // last character, so only "ab" is copied and 2 is returned.
    char buffer[4];
    EXPECT_EQ(w.GetWindowText(buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "ab");
    char whole[5];
    EXPECT_EQ(w.GetWindowText(whole, sizeof whole), 4);
    EXPECT_EQ(w.GetWindowTextLength(), 4);
}

}  // namespace
