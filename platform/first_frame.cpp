#include "platform/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches one window, or every window when Window is null, for its first
// expose. The toolkit paints an exposed window while it handles that very
// event, so a call queued from here runs after the frame has gone out.
class TFirstExpose : public QObject {
public:
    TFirstExpose(QWindow* window, std::function<void()> then)
        : QObject(window ? static_cast<QObject*>(window) : QCoreApplication::instance()), Window(window),
          Then(std::move(then))
    {
        parent()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || (Window && watched != Window))
            return false;
        auto* exposed = qobject_cast<QWindow*>(watched);
        if (exposed && exposed->isExposed()) {
            parent()->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(Then));
            deleteLater();
        }
        return false;
    }

private:
    QWindow* Window;
    std::function<void()> Then;
};

}  // namespace

void CallAfterFirstFrame(QWidget* window, std::function<void()> then)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    if (handle->isExposed())
        QTimer::singleShot(0, handle, std::move(then));
    else
        new TFirstExpose(handle, std::move(then));
}

void CallAfterAnyFirstFrame(std::function<void()> then)
{
    if (!QCoreApplication::instance())
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed()) {
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(then));
            return;
        }
    }
    new TFirstExpose(nullptr, std::move(then));
}
