#include "platform/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window for its first expose. The toolkit paints an exposed
// window while it handles that very event, so a call queued from here runs
// after the frame has gone out.
class TFirstExpose : public QObject {
public:
    TFirstExpose(QWindow* window, void (*then)()) : QObject(window), Window(window), Then(then)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Window && event->type() == QEvent::Expose && Window->isExposed()) {
            Window->removeEventFilter(this);
            QTimer::singleShot(0, Window, Then);
            deleteLater();
        }
        return false;
    }

private:
    QWindow* Window;
    void (*Then)();
};

}  // namespace

void CallAfterFirstFrame(QWidget* window, void (*then)())
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    if (handle->isExposed())
        QTimer::singleShot(0, handle, then);
    else
        new TFirstExpose(handle, then);
}
