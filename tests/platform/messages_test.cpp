/*
 * Checks how messages travel from SendMessage, PostMessage and the modal loop to the handlers
 * named in a window's response table. The recorder window turns each handled message into a line
 * of text in its Log, and the tests compare that log with the lines they expect. Sent messages
 * show up in the log at once, while posted ones need the event queue to be pumped, by the test
 * itself or by a running dialog. The dialog tests register a template first, execute the dialog
 * while a callback acts inside its loop, and unregister the template at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/window.h"
#include "tests/support/gui_helpers.h"

namespace {

constexpr UINT UM_FIRST = 2001;
constexpr UINT UM_CELL = 2002;
constexpr UINT UM_SEAT = 2003;

// Travels as an address in the WPARAM, so a posted cell must stay alive until the message has been
// delivered.
struct TCell {
    int Column;
};

// A window that writes down every message its handlers see.
class TRecorder : public TWindow {
public:
    explicit TRecorder(TWindow* parent = nullptr) : TWindow(parent, "recorder")
    {
        Responds(Responses);
        Attr.W = 50;
        Attr.H = 40;
    }

    void EvFirst() { Log.push_back("first"); }
    void EvCell(TCell* cell) { Log.push_back("cell " + std::to_string(cell->Column)); }
    // Returns ten times the seat, so that a test can tell the handler's own result from a default
    // one: seat 3 must come back from SendMessage as 30.
    int EvSeat(int seat)
    {
        Log.push_back("seat " + std::to_string(seat));
        return seat * 10;
    }
    void EvMouseMove(unsigned keys, const TPoint& p)
    {
        Log.push_back("move " + std::to_string(keys) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void EvKeyDown(unsigned vk, unsigned repeat, unsigned flags)
    {
        (void)flags;
        Log.push_back("key " + std::to_string(vk) + " x" + std::to_string(repeat));
    }
    void CmHigh() { Log.push_back("command 50007"); }
    void CmNotified() { Log.push_back("dropdown of 101"); }
    // The handle is only compared with null, so a test may pass a number that belongs to no
    // window.
    void EvHScroll(unsigned code, int pos, HWND control)
    {
        Log.push_back("scroll " + std::to_string(code) + " " + std::to_string(pos) + (control ? " from a control" : ""));
    }

    std::vector<std::string> Log;
    static const TResponseTable<TRecorder> Responses;
};

// The handlers differ in their parameters, and each entry has to unpack WPARAM and LPARAM to suit
// its handler. OnCommand entries go by the command id alone, OnNotify entries by the control id
// together with the notification code.
const TResponseTable<TRecorder> TRecorder::Responses{
    {UM_FIRST, &TRecorder::EvFirst},
    {UM_CELL, &TRecorder::EvCell},
    {UM_SEAT, &TRecorder::EvSeat},
    {WM_MOUSEMOVE, &TRecorder::EvMouseMove},
    {WM_KEYDOWN, &TRecorder::EvKeyDown},
    {WM_HSCROLL, &TRecorder::EvHScroll},
    OnCommand(50007, &TRecorder::CmHigh),
    OnNotify(101, CBN_DROPDOWN, &TRecorder::CmNotified),
};

// A class further down: its own table comes first, the base's still answers.
class TDerivedRecorder : public TRecorder {
public:
    // The base constructor has already registered TRecorder's table when this one is added, and
    // the table added last is searched first. UM_FIRST therefore ends in EvFirstAgain, while
    // UM_CELL and the rest still reach the base's handlers.
    TDerivedRecorder() { Responds(Responses); }
    void EvFirstAgain() { Log.push_back("derived first"); }
    static const TResponseTable<TDerivedRecorder> Responses;
};

const TResponseTable<TDerivedRecorder> TDerivedRecorder::Responses{
    {UM_FIRST, &TDerivedRecorder::EvFirstAgain},
};

TEST(ResponseTable, HandlersGetWhatTheMessageCarries)
{
    TRecorder w;
    TCell cell{7};
    w.SendMessage(UM_FIRST);
    w.SendMessage(UM_CELL, reinterpret_cast<WPARAM>(&cell));
    EXPECT_EQ(w.SendMessage(UM_SEAT, 3), 30);
    // The keys are MK_LBUTTON (1) and MK_SHIFT (4), together 5. The -3 is packed into 16 bits as
    // 0xFFFD and must be read back with its sign, as it would otherwise arrive as 65533.
    w.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(12, static_cast<unsigned>(-3)));
    // 'Z' is 90. The low word of the LPARAM is the repeat count 2, and the high word holds the
    // flags, which the handler leaves out of the log.
    w.SendMessage(WM_KEYDOWN, 'Z', MAKELPARAM(2, 0x2c));
    // An id above 32767 shows that the word is read as unsigned: 50007 taken as a signed 16-bit
    // number would be -15529 and find no entry.
    w.SendMessage(WM_COMMAND, MAKEWPARAM(50007, 0), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(101, CBN_DROPDOWN), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(101, CBN_SELCHANGE), 0x10010);  // no entry: nothing
    w.SendMessage(WM_COMMAND, MAKEWPARAM(50007, CBN_SELCHANGE), 0x10010);  // a notification, not the command
    // SB_PAGERIGHT is 3 and its position is 0. The LPARAM is not null, which adds "from a control"
    // to the line.
    w.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0x10010);
    const std::vector<std::string> expected{
        "first", "cell 7", "seat 3", "move 5 12,-3", "key 90 x2", "command 50007", "dropdown of 101",
        "scroll 3 0 from a control"};
    EXPECT_EQ(w.Log, expected);
}

TEST(ResponseTable, TheMostDerivedTableAnswersFirstAndTheBaseStillServes)
{
    TDerivedRecorder w;
    w.SendMessage(UM_FIRST);
    w.SendMessage(UM_SEAT, 2);
    const std::vector<std::string> expected{"derived first", "seat 2"};
    EXPECT_EQ(w.Log, expected);
    // Handles must look through the base's table as well, since UM_SEAT has no entry in the
    // derived one.
    EXPECT_TRUE(w.Handles(UM_SEAT));
    EXPECT_FALSE(w.Handles(UM_SEAT + 100));
}

TEST(PostedMessages, ArriveInOrderAfterTheSenderHasGoneOn)
{
    TRecorder w;
    ASSERT_TRUE(w.Create());
    // Only the addresses of a and b are posted, so both must outlive the pumping below.
    TCell a{1}, b{2};
    EXPECT_TRUE(w.PostMessage(UM_CELL, reinterpret_cast<WPARAM>(&a)));
    EXPECT_TRUE(w.PostMessage(UM_SEAT, 4));
    EXPECT_TRUE(w.PostMessage(UM_CELL, reinterpret_cast<WPARAM>(&b)));
    EXPECT_TRUE(w.Log.empty()) << "posting must not deliver at once";
    // The sent message overtakes the three that were posted before it and are still waiting.
    w.SendMessage(UM_FIRST);  // sent: handled before SendMessage returns
    EXPECT_EQ(w.Log, std::vector<std::string>{"first"});
    testsupport::PumpEvents();
    const std::vector<std::string> expected{"first", "cell 1", "seat 4", "cell 2"};
    EXPECT_EQ(w.Log, expected);
}

TEST(PostedMessages, KeepOneOrderAcrossWindows)
{
    TRecorder w1, w2;
    ASSERT_TRUE(w1.Create());
    ASSERT_TRUE(w2.Create());
    std::vector<std::string> both;
    w1.PostMessage(UM_SEAT, 1);
    w2.PostMessage(UM_SEAT, 2);
    w1.PostMessage(UM_SEAT, 3);
    testsupport::PumpEvents();
    // The message for w2 was posted between the two for w1. Each log must hold its own window's
    // messages only, in the order of posting.
    EXPECT_EQ(w1.Log, (std::vector<std::string>{"seat 1", "seat 3"}));
    EXPECT_EQ(w2.Log, (std::vector<std::string>{"seat 2"}));
}

TEST(PostedMessages, NeverReachAWindowDestroyedMeanwhile)
{
    auto w = std::make_unique<TRecorder>();
    ASSERT_TRUE(w->Create());
    // The handle is kept because the object gets another one when it is created again. The message
    // posted next is addressed to this old handle.
    const HWND old = w->GetHandle();
    w->PostMessage(UM_SEAT, 1);
    w->Destroy();
    EXPECT_FALSE(::IsWindow(old));
    // A new window of the same object gets a new handle: the old message stays lost.
    ASSERT_TRUE(w->Create());
    EXPECT_NE(w->GetHandle(), old);
    // If messages were matched to the object and not to its handle, "seat 1" would turn up in the
    // log here.
    testsupport::PumpEvents();
    EXPECT_TRUE(w->Log.empty());

    // Deleting the object with a message pending is just as safe.
    TRecorder* doomed = new TRecorder;
    ASSERT_TRUE(doomed->Create());
    doomed->PostMessage(UM_SEAT, 2);
    delete doomed;
    // With the object gone there is no log to look at. Pumping must simply not touch the deleted
    // window.
    testsupport::PumpEvents();
    EXPECT_FALSE(::PostMessage(old, UM_SEAT, 3));
}

TEST(PostedMessages, WindowWithoutAWindowCannotBePostedTo)
{
    TRecorder w;
    // The object exists, but Create was not called, so there is no window to take the message and
    // the call reports failure.
    EXPECT_FALSE(w.PostMessage(UM_SEAT, 1));
}

// A dialog with no controls, for the modal loop.
TDialogTemplate EmptyDialog(int id)
{
    TDialogTemplate t;
    t.Id = id;
    t.Style = WS_POPUP | DS_MODALFRAME;
    t.W = 100;
    t.H = 50;
    return t;
}

TEST(PostedMessages, GoOnWhileAModalDialogRunsItsLoop)
{
    RegisterDialogTemplate(EmptyDialog(4901));
    TRecorder w;
    ASSERT_TRUE(w.Create());
    TDialog dialog(&w, 4901);
    std::vector<std::string> seenInside;
    w.PostMessage(UM_SEAT, 1);
    w.PostMessage(UM_SEAT, 2);
    // The callback is set up before Execute, which does not return until the dialog closes. It
    // runs inside the modal loop and has to close the dialog itself.
    testsupport::WhenModal([&](TDialog& running) {
        EXPECT_EQ(&running, &dialog);
        // Messages posted from inside the modal loop are delivered inside it too.
        w.PostMessage(UM_SEAT, 3);
        // Waits for three lines: the two messages posted before Execute and the one posted just
        // above.
        testsupport::PumpUntil([&] { return w.Log.size() == 3; });
        // The log is copied before the dialog closes, which proves that the messages came during
        // the loop and not after it.
        seenInside = w.Log;
        running.CloseWindow(IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(seenInside, (std::vector<std::string>{"seat 1", "seat 2", "seat 3"}));
    EXPECT_EQ(TDialog::GetActiveModal(), nullptr);
    UnregisterDialogTemplate(4901);
}

// The first message opens a modal dialog; the second must arrive while it is open.
class TOpener : public TRecorder {
public:
    // This table takes UM_FIRST away from TRecorder, so opening the dialog writes no line. The log
    // stays empty until the second message arrives, and EvOpen relies on that.
    TOpener() { Responds(Responses); }
    void EvOpen()
    {
        TDialog dialog(this, 4902);
        testsupport::WhenModal([this](TDialog& d) {
            testsupport::PumpUntil([this] { return !Log.empty(); });
            // Taken before the dialog closes, so a message delivered only after the modal loop
            // cannot set it.
            SecondArrivedWhileOpen = !Log.empty();
            d.CloseWindow(IDCANCEL);
        });
        dialog.Execute();
    }
    bool SecondArrivedWhileOpen = false;
    static const TResponseTable<TOpener> Responses;
};

const TResponseTable<TOpener> TOpener::Responses{{UM_FIRST, &TOpener::EvOpen}};

TEST(PostedMessages, AHandlerThatRunsAModalLoopDoesNotStopTheQueue)
{
    RegisterDialogTemplate(EmptyDialog(4902));
    TOpener w;
    ASSERT_TRUE(w.Create());
    w.PostMessage(UM_FIRST);
    w.PostMessage(UM_SEAT, 5);
    // This pump delivers UM_FIRST, whose handler does not return until its dialog is closed. The
    // seat message must therefore be delivered by the pumping inside that handler.
    testsupport::PumpUntil([&] { return w.SecondArrivedWhileOpen; });
    EXPECT_TRUE(w.SecondArrivedWhileOpen);
    // Exactly one line: the opening message logs nothing, and the seat message is not delivered a
    // second time by the outer pump.
    EXPECT_EQ(w.Log, std::vector<std::string>{"seat 5"});
    UnregisterDialogTemplate(4902);
}

}  // namespace

