/*
 * Gives the old window interface a body in Qt: a TWindow keeps its wanted geometry, style and
 * title at all times, while the handle and widget in its TWindowImpl exist only between Create and
 * Destroy. Create makes the handle, the widget and then the children; Destroy takes them down,
 * children first. Sent messages go straight to the window's handlers and then to DefWindowProc,
 * posted ones through the queue under the window's handle. The free functions at the end look a
 * handle up first, so one that finds no window yields false or 0.
 */
#include "platform/window.h"

#include <QApplication>
#include <QImage>
#include <QWindow>

#include <cstring>
#include <string>

#include "platform/application.h"
#include "platform/host_widget.h"
#include "platform/layer_start.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/module.h"
#include "platform/picture_decode.h"
#include "platform/pixel_ratio.h"
#include "platform/resources.h"
#include "platform/utf8_text.h"
#include "platform/window_impl.h"

namespace {

// A cursor resource: a .cur file (its hot spot in the directory entry) or any
// picture the toolkit reads (hot spot top-left).
std::optional<QCursor> LoadCursor(const char* name)
{
    const TResource res = FindResource(name);
    if (!res)
        return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(res.Data);
    QImage image;
    int hotX = 0;
    int hotY = 0;
    // An icon directory is a 6-byte header and 16 bytes for each entry, so 22 bytes hold the first
    // entry; type 2 marks a cursor. The hot spot is two little-endian words: bytes 16 and 0 at
    // offset 10 give hotX 16.
    if (res.Size >= 22 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 2 && bytes[3] == 0) {
        hotX = bytes[10] | (bytes[11] << 8);
        hotY = bytes[12] | (bytes[13] << 8);
        image.loadFromData(bytes, static_cast<int>(res.Size), "CUR");
        if (image.isNull())
            image.loadFromData(bytes, static_cast<int>(res.Size), "ICO");
    }
    // Reached by other picture formats, and by a cursor file that neither reader took; the latter
    // keeps the hot spot read above.
    if (image.isNull())
        image = DecodePicture(bytes, res.Size);
    if (image.isNull())
        return std::nullopt;
    // On a screen of twice the density the 2x picture, when the program has one
    // of twice the size: the hot spot stays where it was, in logical pixels.
    QPixmap pixmap = QPixmap::fromImage(image);
    if (ScreenPixelRatio() == 2) {
        if (const TResource twin = FindTwiceResource(name)) {
            const QImage twice = DecodePicture(twin.Data, twin.Size);
            // Only an exact double will do: a 32x32 cursor needs a 64x64 twin, otherwise the 1x
            // picture stays. With the ratio set to 2 the twin still measures 32 logical pixels, so
            // hotX and hotY need no scaling.
            if (!twice.isNull() && twice.size() == image.size() * 2) {
                pixmap = QPixmap::fromImage(twice);
                pixmap.setDevicePixelRatio(2);
            }
        }
    }
    return QCursor(pixmap, hotX, hotY);
}

}  // namespace

// Makes no widget, only the link to the parent; Create does the rest. A parent makes the window a
// child by default, so an owned top-level window has to drop WS_CHILD before Create, which decides
// by that bit.
TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Title(title ? title : ""), Impl(std::make_unique<TWindowImpl>(this, module))
{
    if (parent) {
        Attr.Style = WS_CHILD | WS_VISIBLE;
        parent->Impl->Children.push_back(this);
    } else {
        Attr.Style = WS_OVERLAPPEDWINDOW;
    }
}

// Children are not owned: they lose their Parent pointer and live on, and this window leaves its
// parent's list, so neither side keeps a dangling pointer. Calls made from here reach TWindow's
// own versions, so a derived CleanupWindow runs only if Destroy was called earlier.
TWindow::~TWindow()
{
    // The derived parts are gone: their handlers must not run any more.
    StopResponding();
    Destroy();
    for (TWindow* child : Impl->Children)
        child->Parent = nullptr;
    Impl->Children.clear();
    if (Parent)
        std::erase(Parent->Impl->Children, this);
    // After Destroy, which must still find this window as the main one in order to quit the
    // application.
    if (TApplication* app = TApplication::Current(); app && app->GetMainWindow() == this)
        app->SetMainWindow(nullptr);
}

bool TWindow::Create()
{
    if (IsWindow())
        return true;
    if (!EnsureLayerStarted())
        return false;
    const bool child = Parent && (Attr.Style & WS_CHILD);
    if (Parent && !Parent->IsWindow())
        return false;
    QWidget* parentWidget = nullptr;
    // An owned window hangs on the parent's top-level widget, even when the parent itself is a
    // control inside it.
    if (Parent)
        parentWidget = child ? Parent->GetWidget() : Parent->GetWidget()->window();
    // Before CreateWidget, which hands the handle to the host widget; a failure there gives it
    // back.
    Impl->AllocateHandle();
    QWidget* w = CreateWidget(parentWidget);
    if (!w) {
        Impl->Unregister();
        return false;
    }
    Impl->Attach(w);
    Impl->NeverPainted = true;
    Impl->EraseNext = false;  // the kept image starts in the background colour
    if (!Impl->IsControl && Impl->IsTopLevel())
        w->setWindowTitle(QString::fromUtf8(Title));
    w->setEnabled(!(Attr.Style & WS_DISABLED));
    if (Impl->Cursor)
        w->setCursor(*Impl->Cursor);
    Impl->ApplyGeometry();
    // Kept in a local because SetupWindow can run code that destroys this window or deletes the
    // object; the lookup after it then needs no member.
    const std::uintptr_t handle = Impl->Handle;
    SetupWindow();
    if (!TWindowImpl::Find(handle))
        return false;
    if (Attr.Style & WS_VISIBLE)
        Show(SW_SHOW);
    else
        w->hide();  // a child the toolkit would otherwise show with its parent
    return IsWindow();
}

// Controls such as TStatic override this with a widget of their own. The host widget is given the
// handle, not a pointer to this object.
QWidget* TWindow::CreateWidget(QWidget* parentWidget)
{
    Qt::WindowFlags flags;
    if (Impl->IsTopLevel()) {
        flags = Qt::Window;
        // WS_CAPTION is two bits (WS_BORDER | WS_DLGFRAME); either alone is no title bar.
        if ((Attr.Style & WS_CAPTION) != WS_CAPTION)
            flags |= Qt::FramelessWindowHint;
    }
    auto* w = new THostWidget(parentWidget, Impl->Handle, flags);
    w->setFont(DefaultFont());
    return w;
}

void TWindow::Destroy(int retVal)
{
    (void)retVal;
    if (!IsWindow())
        return;
    // First, while the handle, the widget and the children still exist for the override to use.
    CleanupWindow();
    // Destroyed children stay in Impl->Children, so a later Create makes their windows again
    // through SetupWindow.
    const std::vector<TWindow*> children = Impl->Children;
    for (TWindow* child : children)
        child->Destroy();
    QWidget* w = Impl->Widget;
    TApplication* app = TApplication::Current();
    const bool wasMain = app && app->GetMainWindow() == this;
    Impl->Unregister();
    Impl->KeptImage.reset();
    // Cleared before hide(), so that whatever the hiding sets off finds no widget here to work on.
    Impl->Widget = nullptr;
    if (w) {
        // Later: the widget may be in the middle of one of its own events.
        w->hide();
        w->deleteLater();
    }
    if (wasMain)
        app->Quit(0);
}

// Create calls this with the handle, widget and geometry in place and the window not yet shown. An
// override that does not call it leaves the children without windows.
void TWindow::SetupWindow()
{
    // The children constructed with this parent that have no window yet, in
    // the order they were made; a child that cannot be made is left out.
    const std::vector<TWindow*> children = Impl->Children;
    // Owned top-level windows (dialogs) are made by their own Execute or Create.
    for (TWindow* child : children)
        if (!child->IsWindow() && (child->Attr.Style & WS_CHILD) &&
            std::find(Impl->Children.begin(), Impl->Children.end(), child) != Impl->Children.end())
            child->Create();
}

void TWindow::CleanupWindow() {}

bool TWindow::CanClose() { return true; }

// The polite way out, taken by WM_CLOSE: a CanClose that answers false leaves the window as it
// was. Destroy itself does not ask.
void TWindow::CloseWindow(int retVal)
{
    if (CanClose())
        Destroy(retVal);
}

void TWindow::Paint(TDC& dc, bool erase, const TRect& rect)
{
    (void)dc;
    (void)erase;
    (void)rect;
}

HWND TWindow::GetHandle() const { return reinterpret_cast<HWND>(Impl->Handle); }

bool TWindow::IsWindow() const { return Impl->Handle != 0; }

TWindow* TWindow::FromHandle(HWND handle) { return TWindowImpl::Find(handle); }

TWindow* TWindow::GetParent() const { return Parent; }

const std::vector<TWindow*>& TWindow::GetChildren() const { return Impl->Children; }

// Looks at direct children only, and the first one constructed wins when ids repeat, as they do
// for controls that share IDC_STATIC.
TWindow* TWindow::ChildWithId(int id) const
{
    for (TWindow* child : Impl->Children)
        if (child->Attr.Id == id)
            return child;
    return nullptr;
}

TModule* TWindow::GetModule() const { return Impl->Module ? Impl->Module : TModule::Program(); }

TApplication* TWindow::GetApplication() const { return TApplication::Current(); }

// Runs the handler before returning and, unlike PostMessage, does not require the window to have
// been created.
LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (Dispatch(msg, wParam, lParam, result))
        return result;
    return DefWindowProc(msg, wParam, lParam);
}

bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow())
        return false;
    // Queued under the handle, not the object's address. A pointer carried in lParam has to stay
    // valid until the message is delivered.
    TMessageQueue::Instance().Post(Impl->Handle, msg, wParam, lParam);
    return true;
}

LRESULT TWindow::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    switch (msg) {
    case WM_CLOSE:
        CloseWindow(0);
        return 0;
    // SetWindowText has stored the new Title already; the text in lParam is not read here.
    case WM_SETTEXT:
        if (Impl->Widget && Impl->IsTopLevel())
            Impl->Widget->setWindowTitle(QString::fromUtf8(Title));
        return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return 0;  // taken: a window of ours has nothing more to do with the key
    default:
        return 0;
    }
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint)
{
    (void)repaint;
    // Stored even without a widget, so that a size set before Create is the one Create applies.
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Impl->ApplyGeometry();
    return true;
}

bool TWindow::MoveWindow(const TRect& rect, bool repaint)
{
    return MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool TWindow::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags)
{
    (void)insertAfter;  // the z-order is never changed
    // These two flags work in the negative: a set bit keeps the old position or size and ignores
    // the arguments.
    if (!(flags & SWP_NOMOVE)) {
        Attr.X = x;
        Attr.Y = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        Attr.W = w;
        Attr.H = h;
    }
    Impl->ApplyGeometry();
    if (QWidget* widget = Impl->Widget) {
        if (flags & SWP_SHOWWINDOW) {
            Attr.Style |= WS_VISIBLE;
            // Shown without taking the activation. The attribute stays on the widget until Show
            // sets it anew for a top-level window.
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
            widget->show();
        } else if (flags & SWP_HIDEWINDOW) {
            Attr.Style &= ~WS_VISIBLE;
            widget->hide();
        }
    }
    return true;
}

bool TWindow::Show(int cmdShow)
{
    QWidget* w = Impl->Widget;
    if (!w)
        return false;
    // The answer is the earlier visibility, not success. A child under a hidden parent is not
    // visible to Qt, yet counts as shown here unless it was hidden itself.
    const bool wasVisible = w->isVisible() || (!Impl->IsTopLevel() && !w->isHidden());
    if (cmdShow == SW_HIDE) {
        Attr.Style &= ~WS_VISIBLE;
        w->hide();
        return wasVisible;
    }
    Attr.Style |= WS_VISIBLE;
    if (cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED) {
        w->showMinimized();
    } else if (Impl->IsTopLevel()) {
        w->setAttribute(Qt::WA_ShowWithoutActivating, cmdShow == SW_SHOWNA);
        w->show();
        if (cmdShow != SW_SHOWNA) {
            w->raise();
            w->activateWindow();
        }
        // Hands over the focus that SetFocus could only note while the window was hidden.
        Impl->ApplyPendingFocus();
    } else {
        w->show();
    }
    return wasVisible;
}

bool TWindow::IsWindowVisible() const { return Impl->Widget && Impl->Widget->isVisible(); }

bool TWindow::IsWindowEnabled() const { return !(Attr.Style & WS_DISABLED); }

bool TWindow::EnableWindow(bool enable)
{
    // The result tells whether the window was disabled before, not whether the call worked.
    // Without a widget the style bit alone changes, and Create applies it.
    const bool wasDisabled = Attr.Style & WS_DISABLED;
    if (enable)
        Attr.Style &= ~WS_DISABLED;
    else
        Attr.Style |= WS_DISABLED;
    if (Impl->Widget)
        Impl->Widget->setEnabled(enable);
    return wasDisabled;
}

void TWindow::GetClientRect(TRect& rect) const
{
    const QRect client = Impl->ClientArea();
    rect = TRect(0, 0, client.width(), client.height());
}

TRect TWindow::GetClientRect() const
{
    TRect r;
    GetClientRect(r);
    return r;
}

void TWindow::GetWindowRect(TRect& rect) const
{
    QWidget* w = Impl->Widget;
    if (!w) {
        rect = TRect(Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H);
        return;
    }
    // The widget's own size leaves out the title bar and borders, so a frame reports the outer
    // size kept in Attr.
    if (Impl->IsTopLevel() && Impl->IsFrame) {
        // The outer rectangle, as the frame was placed.
        const QPoint p = w->isVisible() ? w->frameGeometry().topLeft() : QPoint(Attr.X, Attr.Y);
        rect = TRect(p.x(), p.y(), p.x() + Attr.W, p.y() + Attr.H);
        return;
    }
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    rect = TRect(p.x(), p.y(), p.x() + w->width(), p.y() + w->height());
}

TRect TWindow::GetWindowRect() const
{
    TRect r;
    GetWindowRect(r);
    return r;
}

void TWindow::ClientToScreen(TPoint& point) const
{
    QWidget* w = Impl->Widget;
    if (!w)
        return;
    // The client area may start inside the widget: with the widget at (100, 100) on the screen and
    // the area at (0, 20), client point (5, 5) becomes (105, 125). ScreenToClient undoes the same
    // offset.
    const QPoint p = w->mapToGlobal(QPoint(point.x, point.y) + Impl->ClientArea().topLeft());
    point = TPoint(p.x(), p.y());
}

void TWindow::ScreenToClient(TPoint& point) const
{
    QWidget* w = Impl->Widget;
    if (!w)
        return;
    const QPoint p = w->mapFromGlobal(QPoint(point.x, point.y)) - Impl->ClientArea().topLeft();
    point = TPoint(p.x(), p.y());
}

void TWindow::SetWindowText(const char* text)
{
    // Stored before the message goes out, since its handlers read the text from Title. Null counts
    // as empty text.
    Title = text ? text : "";
    if (IsWindow())
        SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Title.c_str()));
}

// maxChars counts bytes with the terminator, and no character is split: a two-byte letter in a
// buffer of 2 leaves one byte of room, so the result is empty and 0 is returned.
int TWindow::GetWindowText(char* buffer, int maxChars) const { return CopyUtf8(Title, buffer, maxChars); }

int TWindow::GetWindowTextLength() const { return static_cast<int>(Title.size()); }

std::string TWindow::GetWindowTextString() const { return Title; }

bool TWindow::SetDlgItemText(int id, const char* text)
{
    TWindow* child = ChildWithId(id);
    if (!child)
        return false;
    child->SetWindowText(text);
    return true;
}

HWND TWindow::GetDlgItem(int id) const
{
    TWindow* child = ChildWithId(id);
    return child ? child->GetHandle() : nullptr;
}

HWND TWindow::SetFocus()
{
    const HWND previous = GetFocus();
    QWidget* w = Impl->Widget;
    if (!w)
        return previous;
    QWidget* top = w->window();
    // Depends on the whole top-level window, not on this widget: a control in a dialog still
    // hidden has its request parked there, and a later request replaces it.
    if (top->isVisible()) {
        w->setFocus(Qt::OtherFocusReason);
    } else if (TWindow* topWindow = TWindowImpl::FromWidget(top)) {
        // Given when the window shows: a hidden widget takes no focus.
        topWindow->Impl->PendingFocus = Impl->Handle;
    }
    return previous;
}

HWND TWindow::GetFocus()
{
    TWindow* w = TWindowImpl::FromWidget(QApplication::focusWidget());
    return w ? w->GetHandle() : nullptr;
}

bool TWindow::SetCursor(TModule* module, const char* cursorName)
{
    (void)module;
    if (!EnsureLayerStarted())
        return false;
    // Loaded before the old cursor is touched, so a missing or unreadable resource leaves that one
    // in use.
    std::optional<QCursor> cursor = LoadCursor(cursorName);
    if (!cursor)
        return false;
    Impl->Cursor = std::move(cursor);
    if (Impl->Widget)
        Impl->Widget->setCursor(*Impl->Cursor);
    return true;
}

void TWindow::Invalidate(bool erase)
{
    // A wish to erase sticks until the paint: Invalidate(true) followed by Invalidate(false) still
    // erases.
    Impl->EraseNext = Impl->EraseNext || erase;
    if (Impl->Widget)
        Impl->Widget->update(Impl->ClientArea());
}

void TWindow::UpdateWindow()
{
    // Paints before returning, where Invalidate only schedules it.
    if (Impl->Widget && Impl->Widget->isVisible())
        Impl->Widget->repaint();
}

void TWindow::EnableKBHandler() { Impl->KBHandler = true; }

int TWindow::MessageBox(const char* text, const char* caption, UINT type)
{
    // The leading :: picks the free function; without it the name would find this member.
    return ::MessageBox(this, text, caption ? caption : "", type);
}

QWidget* TWindow::GetWidget() const { return Impl->Widget; }

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWindow* w = TWindowImpl::Find(window);
    // False for a window that is gone, which is how a timer learns to stop itself.
    return w && w->PostMessage(msg, wParam, lParam);
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWindow* w = TWindowImpl::Find(window);
    return w ? w->SendMessage(msg, wParam, lParam) : 0;
}

bool IsWindow(HWND window) { return TWindowImpl::Find(window) != nullptr; }
