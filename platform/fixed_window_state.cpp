#include "platform/fixed_window_state.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates Unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

void TFixedWindowState::Restore(QWidget* window)
{
    if (!window || !window->isWindow() || !(window->windowState() & Unwanted))
        return;
    // Not from inside the state change itself: the toolkit is still taking the
    // window manager's word for it.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, window, [guarded] {
        if (guarded && (guarded->windowState() & Unwanted))
            guarded->setWindowState(guarded->windowState() & ~Unwanted);
    });
}

TFixedWindowState::TFixedWindowState(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool TFixedWindowState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType())
        Restore(static_cast<QWidget*>(watched));
    return false;
}
