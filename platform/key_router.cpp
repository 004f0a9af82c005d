#include "platform/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <functional>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/key_translation.h"
#include "platform/screen_stamp.h"
#include "platform/window_impl.h"

namespace {

// X's modifier bit of NumLock in the native modifiers of a key event.
constexpr quint32 NumLockMask = 0x10;

// Whether a menu holds the keyboard: a pop-up is open (a menu, a drop-down
// list), or the menu bar took the focus (Alt pressed and released).
bool MenuHasKeys()
{
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

bool IsPushButton(const TWindow* w)
{
    return dynamic_cast<const TButton*>(w) && !dynamic_cast<const TCheckBox*>(w);
}

// The window whose keyboard handling is dialog-style: a dialog, or a
// top-level window with EnableKBHandler; null otherwise.
TWindow* DialogHost(TWindow* target)
{
    TWindow* top = target;
    while (top->GetParent() && (top->Attr.Style & WS_CHILD))
        top = top->GetParent();
    if (dynamic_cast<TDialog*>(top) || TWindowImpl::Of(*top).KBHandler)
        return top;
    return nullptr;
}

void TabStops(TWindow& w, std::vector<TWindow*>& stops)
{
    for (TWindow* child : w.GetChildren()) {
        if (!child->IsWindow())
            continue;
        if ((child->Attr.Style & WS_TABSTOP) && child->IsWindowVisible() && child->IsWindowEnabled())
            stops.push_back(child);
        TabStops(*child, stops);
    }
}

LPARAM KeyData(const QKeyEvent& e, bool up)
{
    const unsigned scan = e.nativeScanCode() >= 8 ? (e.nativeScanCode() - 8) & 0xFF : 0;
    unsigned high = scan;
    if (e.isAutoRepeat() || up)
        high |= 0x4000;  // the key was down before
    if (up)
        high |= 0x8000;
    return MAKELPARAM(1, high);
}

void SendCommand(TWindow& host, int id)
{
    TWindow* control = host.ChildWithId(id);
    host.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                     control ? reinterpret_cast<LPARAM>(control->GetHandle()) : 0);
}

int DefaultCommand(TWindow& host)
{
    for (TWindow* child : host.GetChildren())
        if (IsPushButton(child) && (child->Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return child->GetId();
    return IDOK;
}

}  // namespace

void TKeyRouter::Install()
{
    static TKeyRouter* router = nullptr;
    if (router || !QApplication::instance())
        return;
    router = new TKeyRouter;
    router->setParent(QApplication::instance());
    QApplication::instance()->installEventFilter(router);
}

int TKeyRouter::VirtualKey(const QKeyEvent& event)
{
    TNativeKey key;
    key.ScanCode = event.nativeScanCode();
    key.Keysym = event.nativeVirtualKey();
    key.NumLock = (event.nativeModifiers() & NumLockMask) != 0;
    key.QtKey = event.key();
    key.Keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    return TranslateKey(key);
}

void TKeyRouter::MoveFocus(TWindow& host, bool backwards)
{
    std::vector<TWindow*> stops;
    TabStops(host, stops);
    if (stops.empty())
        return;
    TWindow* focus = TWindowImpl::Find(TWindow::GetFocus());
    const auto it = std::find(stops.begin(), stops.end(), focus);
    std::size_t next = 0;
    if (it != stops.end()) {
        const std::size_t i = static_cast<std::size_t>(it - stops.begin());
        next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
    } else if (backwards) {
        next = stops.size() - 1;
    }
    stops[next]->SetFocus();
}

bool TKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver)
        return false;
    // Pop-ups (an open drop-down list, a menu), the menu bar and windows that
    // are not ours (message boxes) keep the toolkit's own keys. An open menu
    // hands Left and Right on to the menu bar, which moves to the next menu.
    const QWidget* top = receiver->window();
    const bool menu = top->windowType() == Qt::Popup || qobject_cast<QMenuBar*>(receiver);
    if (menu || !TWindowImpl::FromWidget(top))
        return false;
    // A key an open menu does not take (a person's D, X or Z) travels on from
    // the menu bar to the frame: it is the menu's all the same, as with a
    // native menu, and reaches no window of ours.
    if (MenuHasKeys())
        return true;
    auto& key = static_cast<QKeyEvent&>(*event);
    const TInputMoment made(key.timestamp());
    return event->type() == QEvent::KeyPress ? KeyPress(receiver, key) : KeyRelease(receiver, key);
}

bool TKeyRouter::KeyPress(QWidget* receiver, QKeyEvent& event)
{
    TWindow* target = TWindowImpl::FromWidget(receiver);
    if (!target)
        return false;
    // A frame has nothing to do with keys itself: they are its client's.
    if (auto* frame = dynamic_cast<TDecoratedFrame*>(target); frame && frame->GetClientWindow() &&
                                                              frame->GetClientWindow()->IsWindow())
        target = frame->GetClientWindow();
    const int vk = VirtualKey(event);
    if (vk == 0)
        return false;
    const WPARAM wParam = static_cast<WPARAM>(vk);
    const LPARAM lParam = KeyData(event, false);

    // Alt, Alt with a key, and F10 are the system's keys (the menu bar's).
    if (vk == VK_MENU || vk == VK_F10 || (event.modifiers() & Qt::AltModifier)) {
        target->SendMessage(WM_SYSKEYDOWN, wParam, lParam);
        return false;
    }

    const std::uintptr_t handle = reinterpret_cast<std::uintptr_t>(target->GetHandle());
    if (TWindow* host = DialogHost(target)) {
        const UINT code = static_cast<UINT>(target->SendMessage(WM_GETDLGCODE, wParam, 0));
        if (!TWindowImpl::Find(handle))
            return true;
        if (!(code & DLGC_WANTALLKEYS)) {
            if (vk == VK_TAB && !(code & DLGC_WANTTAB)) {
                MoveFocus(*host, (event.modifiers() & Qt::ShiftModifier) != 0);
                return true;
            }
            if (vk == VK_RETURN) {
                if (IsPushButton(target) && target != host)
                    SendCommand(*host, target->GetId());
                else
                    SendCommand(*host, DefaultCommand(*host));
                return true;
            }
            if (vk == VK_ESCAPE) {
                SendCommand(*host, IDCANCEL);
                return true;
            }
        }
    }

    // A table that takes WM_KEYDOWN takes the key; otherwise the window's
    // default decides: 0 means done, anything else hands the key to the
    // toolkit's own control.
    LRESULT result = 0;
    if (target->Dispatch(WM_KEYDOWN, wParam, lParam, result))
        return true;
    return target->SendMessage(WM_KEYDOWN, wParam, lParam) == 0;
}

bool TKeyRouter::KeyRelease(QWidget* receiver, QKeyEvent& event)
{
    TWindow* target = TWindowImpl::FromWidget(receiver);
    if (!target)
        return false;
    const int vk = VirtualKey(event);
    if (vk == 0)
        return false;
    const UINT msg = (vk == VK_MENU || vk == VK_F10 || (event.modifiers() & Qt::AltModifier)) ? WM_SYSKEYUP : WM_KEYUP;
    LRESULT result = 0;
    return target->Dispatch(msg, static_cast<WPARAM>(vk), KeyData(event, true), result);
}
