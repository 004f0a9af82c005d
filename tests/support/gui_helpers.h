#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;
class TDialog;
class TWindow;

// Driving the real windows in tests: events go through the toolkit and the
// layer exactly as a player's would.
namespace testsupport {

// Runs the event loop until nothing is left to do: posted messages delivered,
// windows painted, widgets of destroyed windows deleted.
void PumpEvents();
// Runs the event loop until done() holds or timeoutMs passed; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 2000);

// A key press and release with the native data an X server gives: the X
// keycode (evdev code + 8), the keysym (0: none), NumLock. QTest's key clicks
// carry no scan code, and the layer reads keys by their scan code. Sent to
// the focused widget when target is null.
void SendKey(QWidget* target, int qtKey, unsigned scanCode, unsigned keysym = 0,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool numLock = false);
// The same by the key's X keycode alone (the Qt key is worked out for the common keys).
void SendScanCode(QWidget* target, unsigned scanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A left click at a point of the widget (widget coordinates).
void ClickAt(QWidget* target, const QPoint& point);
// A left click at a point of a window's client area.
void ClickClient(TWindow& window, const QPoint& clientPoint);
// A mouse move to a point of a window's client area.
void MoveInClient(TWindow& window, const QPoint& clientPoint);

// Input stamped with the moment the player made it (the toolkit's timestamp),
// sent at once or posted: posted input waits in the toolkit and is handled
// by the event loop later, as input that comes while a sound or a blink
// holds the thread. A left click at a point of a window's client area:
void ClickClientMadeAt(TWindow& window, const QPoint& clientPoint, unsigned long long madeAt, bool posted);
// A key press and release by its X keycode, to the widget:
void SendScanCodeMadeAt(QWidget* target, unsigned scanCode, unsigned long long madeAt, bool posted);

// Runs action once a modal dialog is running (inside its loop), for tests
// that call Execute: the action drives the dialog and usually closes it. If no
// dialog runs within 10 seconds, the wait ends without running it.
void WhenModal(const std::function<void(TDialog&)>& action);

}  // namespace testsupport
