#include "platform/message_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/window_impl.h"

namespace {

const QEvent::Type WakeType = static_cast<QEvent::Type>(QEvent::User + 417);

class TWaker : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == WakeType) {
            TMessageQueue::Instance().DeliverOne();
            return true;
        }
        return QObject::event(e);
    }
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
    if (WakePending || Holds > 0 || Queue.empty())
        return;
    if (!Waker)
        Waker = new TWaker;
    WakePending = true;
    QCoreApplication::postEvent(Waker, new QEvent(WakeType));
}

void TMessageQueue::Hold() { ++Holds; }

void TMessageQueue::Release()
{
    if (Holds > 0)
        --Holds;
    Wake();
}

void TMessageQueue::DeliverOne()
{
    WakePending = false;
    if (Holds > 0 || Queue.empty())
        return;
    const TPosted m = Queue.front();
    Queue.pop_front();
    // Wake for the rest first: the handler may run a modal loop, which must
    // go on delivering.
    Wake();
    if (TWindow* w = TWindowImpl::Find(m.Window))
        w->SendMessage(m.Msg, m.WParam, m.LParam);
}
