#include "platform/screen_flush.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "platform/message_queue.h"
#include "platform/window_impl.h"

void ShowWhatIsDrawn()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    TMessageQueue::Instance().Hold();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        bool allExposed = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only a window just shown is waited for: one that was on screen
            // before (now minimized or hidden behind others) is not coming back.
            TWindow* window = TWindowImpl::FromWidget(w);
            if (!w->isVisible() || w->isMinimized() || !window || !TWindowImpl::Of(*window).NeverPainted)
                continue;
            const QWindow* handle = w->windowHandle();
            if (!handle || !handle->isExposed())
                allExposed = false;
        }
        if (allExposed || waited.elapsed() > 1000)
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    const bool was = TWindowImpl::Flushing;
    TWindowImpl::Flushing = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && TWindowImpl::FromWidget(w) && w->windowHandle() && w->windowHandle()->isExposed())
            w->repaint();
    TWindowImpl::Flushing = was;
    TMessageQueue::Instance().Release();
}

