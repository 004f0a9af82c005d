/*
 * Drives windows from a test by building Qt input events and running the event loop by hand. The
 * senders turn an X keycode or a client point into the event a widget would get, and either send
 * it at once or, for input with a time stamp, may post it until the loop next runs. Posted input
 * therefore has no effect before PumpEvents, PumpUntil or some other loop handles it. WhenModal
 * works the other way round: it is set up before the call that blocks, and that dialog's own loop
 * runs its timer.
 */
#include "tests/support/gui_helpers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/window.h"

namespace testsupport {

namespace {

// The Qt key of a few X keycodes, for SendScanCode.
int QtKeyOf(unsigned scanCode, unsigned& keysym)
{
    // Each string is a keyboard row in keycode order, so the distance from the row's first keycode
    // picks the letter: 39 - 38 = 1 gives 's', which becomes Key_S with keysym 115.
    static const char* const letters = "qwertyuiop";  // 24..33
    static const char* const middle = "asdfghjkl";    // 38..46
    static const char* const bottom = "zxcvbnm";      // 52..58
    if (scanCode >= 24 && scanCode <= 33) {
        keysym = static_cast<unsigned>(letters[scanCode - 24]);
        return Qt::Key_A + (letters[scanCode - 24] - 'a');
    }
    if (scanCode >= 38 && scanCode <= 46) {
        keysym = static_cast<unsigned>(middle[scanCode - 38]);
        return Qt::Key_A + (middle[scanCode - 38] - 'a');
    }
    if (scanCode >= 52 && scanCode <= 58) {
        keysym = static_cast<unsigned>(bottom[scanCode - 52]);
        return Qt::Key_A + (bottom[scanCode - 52] - 'a');
    }
    // Keycodes 10 to 18 are the digits 1 to 9. The 0 key follows them at 19, but Key_0 comes
    // before Key_1, so it has its own case below.
    if (scanCode >= 10 && scanCode <= 18) {
        keysym = '1' + (scanCode - 10);
        return Qt::Key_1 + static_cast<int>(scanCode - 10);
    }
    // F1 to F10. The keysym stays at the caller's 0, so no text goes with the key.
    if (scanCode >= 67 && scanCode <= 76)
        return Qt::Key_F1 + static_cast<int>(scanCode - 67);
    switch (scanCode) {
    case 9: return Qt::Key_Escape;
    case 19: keysym = '0'; return Qt::Key_0;
    case 22: return Qt::Key_Backspace;
    case 23: return Qt::Key_Tab;
    case 36: return Qt::Key_Return;
    case 65: keysym = ' '; return Qt::Key_Space;
    case 110: return Qt::Key_Home;
    case 111: return Qt::Key_Up;
    case 112: return Qt::Key_PageUp;
    case 113: return Qt::Key_Left;
    case 114: return Qt::Key_Right;
    case 115: return Qt::Key_End;
    case 116: return Qt::Key_Down;
    case 117: return Qt::Key_PageDown;
    default: return Qt::Key_unknown;
    }
}

}  // namespace

void PumpEvents()
{
    // Until a turn of the loop finds nothing to do (bounded, for windows that keep repainting).
    for (int round = 0; round < 1000; ++round) {
        // A bare processEvents call does not carry out deleteLater requests made outside a running
        // loop, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
    // If the limit of rounds ended the loop, deletions asked for in the last round are still
    // waiting here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds returns true without
    // handling an event.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // The 10 ms limit keeps a busy queue from holding back the next look at the condition and
        // the timer.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void SendKey(QWidget* target, int qtKey, unsigned scanCode, unsigned keysym, Qt::KeyboardModifiers modifiers,
             bool numLock)
{
    QWidget* w = target ? target : QApplication::focusWidget();
    if (!w)
        return;
    const quint32 native = numLock ? 0x10 : 0;
    QString text;
    // Only printable ASCII carries text; with keysym 0 the text stays empty.
    if (keysym >= 0x20 && keysym < 0x7f)
        text = QString(QChar(static_cast<char16_t>(keysym)));
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, scanCode, keysym, native, text);
    QApplication::sendEvent(w, &press);
    // The press may have moved the focus or closed the window.
    QWidget* after = target ? target : QApplication::focusWidget();
    if (!after)
        return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, scanCode, keysym, native, text);
    QApplication::sendEvent(after, &release);
}

void SendScanCode(QWidget* target, unsigned scanCode, Qt::KeyboardModifiers modifiers)
{
    // A keycode that is not in the table is still sent, as Key_unknown without text, since the
    // layer reads keys by their scan code.
    unsigned keysym = 0;
    const int key = QtKeyOf(scanCode, keysym);
    SendKey(target, key, scanCode, keysym, modifiers);
}

void ClickAt(QWidget* target, const QPoint& point) { QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point); }

void ClickClient(TWindow& window, const QPoint& clientPoint)
{
    // Goes through screen coordinates, because the client area need not start at the widget's own
    // corner.
    TPoint p(clientPoint.x(), clientPoint.y());
    window.ClientToScreen(p);
    QWidget* w = window.GetWidget();
    // The click goes to the child widget on top at that point, which may be another window's.
    // Where there is no child, the top-level widget gets it.
    QWidget* hit = w->window()->childAt(w->window()->mapFromGlobal(QPoint(p.x, p.y)));
    QWidget* receiver = hit ? hit : w->window();
    QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFromGlobal(QPoint(p.x, p.y)));
}

void MoveInClient(TWindow& window, const QPoint& clientPoint)
{
    TPoint p(clientPoint.x(), clientPoint.y());
    window.ClientToScreen(p);
    QWidget* w = window.GetWidget();
    QTest::mouseMove(w, w->mapFromGlobal(QPoint(p.x, p.y)));
}

namespace {

// The event must come from new. Qt owns and deletes a posted event, while a sent one stays with
// the sender and is deleted here.
void Deliver(QWidget* target, QInputEvent* event, unsigned long long madeAt, bool posted)
{
    event->setTimestamp(madeAt);
    if (posted) {
        QCoreApplication::postEvent(target, event);
    } else {
        QApplication::sendEvent(target, event);
        delete event;
    }
}

}  // namespace

void ClickClientMadeAt(TWindow& window, const QPoint& clientPoint, unsigned long long madeAt, bool posted)
{
    TPoint p(clientPoint.x(), clientPoint.y());
    window.ClientToScreen(p);
    const QPoint global(p.x, p.y);
    QWidget* w = window.GetWidget();
    const QPointF local = w->mapFromGlobal(global);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons held are those after the event: left for the press, none for the release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        Deliver(w, new QMouseEvent(type, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier), madeAt, posted);
    }
}

void SendScanCodeMadeAt(QWidget* target, unsigned scanCode, unsigned long long madeAt, bool posted)
{
    unsigned keysym = 0;
    const int key = QtKeyOf(scanCode, keysym);
    const QString text = keysym >= 0x20 && keysym < 0x7f ? QString(QChar(static_cast<char16_t>(keysym))) : QString();
    // Both events carry the same time and go out in order. Unlike SendKey, there is no fallback to
    // the focused widget, so target must not be null.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Deliver(target, new QKeyEvent(type, key, Qt::NoModifier, scanCode, keysym, 0, text), madeAt, posted);
}

void WhenModal(const std::function<void(TDialog&)>& action)
{
    // The timer has no parent and outlives this call; it frees itself and the clock once a dialog
    // is found or the wait runs out.
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, action] {
        // A dialog is the active modal one a moment before its window exists;
        // it is driven once it has one, so that what is posted reaches it.
        TDialog* dialog = TDialog::GetActiveModal();
        if (dialog && !dialog->GetHandle())
            dialog = nullptr;
        // A dialog that never comes must not leave the wait running into later tests.
        if (dialog || waited->elapsed() > 10000) {
            // Stopped before the action, which may run the event loop itself: another tick would
            // use the deleted clock and run the action twice. The timer is still emitting its
            // signal here, so its own deletion has to wait.
            timer->stop();
            timer->deleteLater();
            delete waited;
            if (dialog)
                action(*dialog);
        }
    });
    timer->start();
}

}  // namespace testsupport
