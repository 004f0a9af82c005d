#include "platform/screen_flush.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "platform/message_queue.h"
#include "platform/screen_stamp.h"
#include "platform/window_impl.h"

namespace {

// The windows with drawing not yet on screen, in the order they first drew.
std::vector<std::uintptr_t>& Waiting()
{
    static std::vector<std::uintptr_t> waiting;
    return waiting;
}

bool IsExposed(const QWidget* w)
{
    if (!w || !w->isVisible())
        return false;
    const QWindow* handle = w->window()->windowHandle();
    return handle && handle->isExposed();
}

long long SystemClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TFrameClock Clock = &SystemClock;

// When drawing last went on screen; long ago at first, so the first drawing
// of a chain of messages is seen at once.
long long LastFlush = std::numeric_limits<long long>::min() / 2;

// Flushes when the event loop comes back after drawing outside a delivered
// message (input handlers, start-up), and at the end of a frame whose flush
// was put off. Zero-time timers, like the message queue's waker, cost no
// write to the loop's wake-up descriptor.
class TLoopFlush : public QObject {
public:
    // A timer already running stays: it is either the zero-time one or the
    // end of the current frame, both soon enough.
    void Arm(long long ms)
    {
        if (!Timer)
            Timer = startTimer(std::chrono::milliseconds(ms), Qt::PreciseTimer);
    }
    void Disarm()
    {
        if (Timer)
            killTimer(std::exchange(Timer, 0));
    }

protected:
    void timerEvent(QTimerEvent* e) override
    {
        killTimer(e->timerId());
        if (e->timerId() == Timer)
            Timer = 0;
        FlushAtLoopReturn();
    }

private:
    int Timer = 0;
};

TLoopFlush* TheLoopFlush = nullptr;

TLoopFlush* LoopFlush()
{
    if (!TheLoopFlush)
        TheLoopFlush = new TLoopFlush;
    return TheLoopFlush;
}

}  // namespace

void NoteDrawing(std::uintptr_t handle)
{
    Waiting().push_back(handle);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        LoopFlush()->Arm(0);
}

TFrameClock SetFrameClock(TFrameClock clock)
{
    return std::exchange(Clock, clock ? clock : &SystemClock);
}

long long FrameClockNow() { return Clock(); }

void FlushAtLoopReturn()
{
    // Nothing waits: the screen already shows all there is.
    if (Waiting().empty()) {
        NoteStampShown(Clock());
        return;
    }
    const long long since = Clock() - LastFlush;
    if (TMessageQueue::Instance().Deliverable() && since >= 0 && since < FrameMs) {
        LoopFlush()->Arm(FrameMs - since);
        return;
    }
    PutDrawingOnScreen();
}

void PutDrawingOnScreen()
{
    if (Waiting().empty()) {
        NoteStampShown(Clock());
        return;
    }
    const std::vector<std::uintptr_t> windows = std::exchange(Waiting(), {});
    LastFlush = Clock();
    NoteStampShown(LastFlush);
    if (TheLoopFlush)
        TheLoopFlush->Disarm();
    std::vector<QWidget*> tops;
    for (std::uintptr_t handle : windows) {
        TWindow* window = TWindowImpl::Find(handle);
        if (!window)
            continue;
        TWindowImpl& impl = TWindowImpl::Of(*window);
        const QRegion region = impl.TakeDrawn();
        if (!IsExposed(impl.Widget) || region.isEmpty())
            continue;
        impl.BeingFlushed += region;
        impl.Widget->update(region);
        QWidget* top = impl.Widget->window();
        if (std::find(tops.begin(), tops.end(), top) == tops.end())
            tops.push_back(top);
    }
    // One update of each top-level window paints every part marked above
    // (and anything the system asked for meanwhile) and flushes it once.
    for (QWidget* top : tops) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(top, &request);
    }
    for (std::uintptr_t handle : windows)
        if (TWindow* window = TWindowImpl::Find(handle))
            TWindowImpl::Of(*window).BeingFlushed = QRegion();
}

void ShowWhatIsDrawn()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    TMessageQueue::Instance().Hold();
    QElapsedTimer waited;
    waited.start();
    // Only a window just shown is waited for: one that was on screen before
    // (now minimized or hidden behind others) is not coming back.
    auto justShown = [](QWidget* w) {
        const TWindow* window = TWindowImpl::FromWidget(w);
        return w->isVisible() && !w->isMinimized() && window && TWindowImpl::Of(*window).NeverPainted;
    };
    for (;;) {
        bool allExposed = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (justShown(w) && (!w->windowHandle() || !w->windowHandle()->isExposed()))
                allExposed = false;
        if (allExposed || waited.elapsed() > 1000)
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    // A window exposed but not yet painted is painted whole now; what the
    // others hold is already in their kept images.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (justShown(w) && w->windowHandle() && w->windowHandle()->isExposed()) {
            const bool was = TWindowImpl::Flushing;
            TWindowImpl::Flushing = true;
            w->repaint();
            TWindowImpl::Flushing = was;
        }
    PutDrawingOnScreen();
    TMessageQueue::Instance().Release();
}
