#include "platform/host_widget.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>

#include "platform/fixed_window_state.h"
#include "platform/screen_stamp.h"
#include "platform/window_impl.h"

namespace {

TWindowImpl* ImplOf(std::uintptr_t handle)
{
    TWindow* w = TWindowImpl::Find(handle);
    return w ? &TWindowImpl::Of(*w) : nullptr;
}

// The logical pixel under the mouse. On a 2x screen a device pixel lies half-way
// into a logical one (x.5), and the toolkit hands a widget its mouse position
// rounded (x.5 goes up), so the last device column of a cell or a button would
// answer for the next one. The position in the window keeps its halves, measured
// from the window's own device origin: taken from there, the point is floored
// to the pixel that holds it. An event that does not come from the window
// system (one made for the widget itself), or whose window position is not
// this widget's (a grab by another window), is floored as it came.
QPoint PixelAt(const QWidget* widget, const QMouseEvent& event)
{
    QPointF p = event.position();
    const QPointF inWindow = event.scenePosition() - QPointF(widget->mapTo(widget->window(), QPoint(0, 0)));
    if (event.spontaneous() && std::abs(inWindow.x() - p.x()) <= 1 && std::abs(inWindow.y() - p.y()) <= 1)
        p = inWindow;
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

}  // namespace

THostWidget::THostWidget(QWidget* parent, std::uintptr_t handle, Qt::WindowFlags flags)
    : QWidget(parent, flags), Handle(handle)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void THostWidget::paintEvent(QPaintEvent* event)
{
    if (TWindowImpl* impl = ImplOf(Handle))
        impl->PaintWidget(this, event->region());
}

void THostWidget::mousePressEvent(QMouseEvent* event)
{
    TWindowImpl* impl = ImplOf(Handle);
    if (!impl)
        return;
    const UINT msg = event->button() == Qt::LeftButton    ? WM_LBUTTONDOWN
                     : event->button() == Qt::RightButton ? WM_RBUTTONDOWN
                     : event->button() == Qt::MiddleButton ? WM_MBUTTONDOWN
                                                           : 0;
    if (msg) {
        const TInputMoment made(event->timestamp());
        impl->MouseMessage(msg, PixelAt(this, *event), event->buttons(), event->modifiers());
    }
}

// Windows of the old platform did not ask for double clicks: the second click
// is a second button-down.
void THostWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void THostWidget::mouseReleaseEvent(QMouseEvent* event)
{
    TWindowImpl* impl = ImplOf(Handle);
    if (!impl)
        return;
    const UINT msg = event->button() == Qt::LeftButton    ? WM_LBUTTONUP
                     : event->button() == Qt::RightButton ? WM_RBUTTONUP
                     : event->button() == Qt::MiddleButton ? WM_MBUTTONUP
                                                           : 0;
    if (msg) {
        const TInputMoment made(event->timestamp());
        impl->MouseMessage(msg, PixelAt(this, *event), event->buttons(), event->modifiers());
    }
}

void THostWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (TWindowImpl* impl = ImplOf(Handle)) {
        const TInputMoment made(event->timestamp());
        impl->MouseMessage(WM_MOUSEMOVE, PixelAt(this, *event), event->buttons(), event->modifiers());
    }
}

void THostWidget::closeEvent(QCloseEvent* event)
{
    // The window decides: WM_CLOSE, whose default destroys it.
    event->ignore();
    if (TWindow* w = TWindowImpl::Find(Handle))
        w->SendMessage(WM_CLOSE);
}

bool THostWidget::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowStateChange)
        TFixedWindowState::Restore(this);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        if (TWindowImpl* impl = ImplOf(Handle)) {
            impl->ApplyPendingFocus();
            if (event->type() == QEvent::WindowActivate && impl->OnActivate)
                impl->OnActivate();
        }
    }
    return result;
}
