#include "platform/fixed_window_state.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The states a window manager may apply that this window does not take. A
// window without a minimize button (a dialog, a message box) is not left
// minimized either: modal, it would leave the game waiting with nothing on
// screen. Some window managers offer minimize and full screen to every dialog
// whatever its hints. Minimized along with the window it belongs to, it stays so.
Qt::WindowStates Unwanted(const QWidget* window)
{
    Qt::WindowStates unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window->windowFlags() & Qt::WindowMinimizeButtonHint)
        return unwanted;
    const QWindow* handle = window->windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    if (!owner || !(owner->windowStates() & Qt::WindowMinimized))
        unwanted |= Qt::WindowMinimized;
    return unwanted;
}

}  // namespace

void TFixedWindowState::Restore(QWidget* window)
{
    if (!window || !window->isWindow() || !(window->windowState() & Unwanted(window)))
        return;
    // Not from inside the state change itself: the toolkit is still taking the
    // window manager's word for it, and the window it belongs to may be
    // minimized in the same stroke.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, window, [guarded] {
        if (!guarded || !(guarded->windowState() & Unwanted(guarded)))
            return;
        const bool minimized = guarded->windowState() & Qt::WindowMinimized;
        guarded->setWindowState(guarded->windowState() & ~Unwanted(guarded));
        if (minimized)
            guarded->activateWindow();
    });
}

TFixedWindowState::TFixedWindowState(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool TFixedWindowState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType())
        Restore(static_cast<QWidget*>(watched));
    return false;
}
