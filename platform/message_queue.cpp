#include "platform/message_queue.h"

#include <QObject>
#include <QTimerEvent>

#include "platform/screen_flush.h"
#include "platform/screen_stamp.h"
#include "platform/window_impl.h"

namespace {

class TWaker : public QObject {
protected:
    void timerEvent(QTimerEvent* e) override { TMessageQueue::Instance().DeliverOne(e->timerId()); }
};

}  // namespace

TMessageQueue& TMessageQueue::Instance()
{
    static TMessageQueue queue;
    return queue;
}

void TMessageQueue::Post(std::uintptr_t window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Queue.push_back(TPosted{window, msg, wParam, lParam});
    Wake();
}

void TMessageQueue::Wake()
{
    if (WakeTimer || Holds > 0 || Queue.empty())
        return;
    if (!Waker)
        Waker = new TWaker;
    WakeTimer = Waker->startTimer(0);
}

void TMessageQueue::Hold() { ++Holds; }

void TMessageQueue::Release()
{
    if (Holds > 0)
        --Holds;
    Wake();
}

void TMessageQueue::DeliverOne(int timerId)
{
    // Each wake is a timer of its own: the toolkit does not fire a timer again
    // while its event runs, and a handler's modal loop must go on delivering.
    Waker->killTimer(timerId);
    if (timerId == WakeTimer)
        WakeTimer = 0;
    if (Holds > 0 || Queue.empty())
        return;
    const TPosted m = Queue.front();
    Queue.pop_front();
    // Wake for the rest first, for that modal loop.
    Wake();
    if (TWindow* w = TWindowImpl::Find(m.Window)) {
        // Also inside a modal loop that a click or key opened.
        const TInputMoment posted;
        w->SendMessage(m.Msg, m.WParam, m.LParam);
    }
    // Back to the loop: what the handler drew is seen now, in one flush, or
    // with the next messages' at the end of the frame.
    FlushAtLoopReturn();
}
