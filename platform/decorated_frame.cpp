/*
 * Builds a top-level window around one client window and an optional menu bar. The constructor
 * adopts the client and hangs two callbacks on the window part: one lays out the bar and the
 * client after a geometry change, the other passes the focus on at activation. A menu can be set
 * before or after the window exists, because SetupWindow shows it again once there is a widget.
 * Commands left over in DefWindowProc go on to the client, then to the application.
 */
#include "platform/decorated_frame.h"


#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include <string>

#include "platform/application.h"
#include "platform/first_frame.h"
#include "platform/host_widget.h"
#include "platform/layer_start.h"
#include "platform/menu.h"
#include "platform/menu_impl.h"
#include "platform/picture_decode.h"
#include "platform/resources.h"
#include "platform/system_metrics.h"
#include "platform/window_impl.h"

namespace {

// The program's icon, which every window without one of its own shows: the
// frame, its dialogs and message boxes.
void ShowIcon(const char* iconName)
{
    const TResource res = FindResource(iconName);
    const QImage image = DecodePicture(res.Data, res.Size);
    if (image.isNull())
        return;
    QIcon icon(QPixmap::fromImage(image));
    // The 2x picture too, for the window manager and the task bar to pick from.
    const TResource twin = FindTwiceResource(iconName);
    // Without a 2x resource this stays a null image, and the icon keeps the one picture.
    const QImage twice = twin ? DecodePicture(twin.Data, twin.Size) : QImage();
    if (!twice.isNull())
        icon.addPixmap(QPixmap::fromImage(twice));
    QApplication::setWindowIcon(icon);
}

}  // namespace

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWindow, bool trackMenuSelection,
                                 TModule* module)
    : TWindow(parent, title, module), ClientWnd(clientWindow)
{
    (void)trackMenuSelection;  // there is no status bar to show menu hints in
    // CreateWidget turns the last two bits into title bar buttons, so a change to them must come
    // before the widget is made.
    Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    TWindowImpl& impl = TWindowImpl::Of(*this);
    impl.IsFrame = true;
    if (ClientWnd) {
        TWindowImpl::Adopt(*this, *ClientWnd);
        // WS_CAPTION includes WS_BORDER, so clearing it takes a thin border off the client as
        // well.
        ClientWnd->Attr.Style = (ClientWnd->Attr.Style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD | WS_VISIBLE;
    }
    // The client fills the client area whenever the frame's size changes.
    impl.AfterGeometry = [this] {
        TWindowImpl& me = TWindowImpl::Of(*this);
        if (!me.Widget)
            return;
        if (auto* bar = me.Widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->setGeometry(0, 0, me.Widget->width(), me.MenuHeight);
        // A client that has been given another parent is no longer laid out here.
        if (ClientWnd && ClientWnd->GetParent() == this) {
            const QRect client = me.ClientArea();
            ClientWnd->MoveWindow(0, 0, client.width(), client.height());
        }
    };
    // As the old frame did: activating the frame gives the focus to its client.
    impl.OnActivate = [this] {
        QWidget* focus = QApplication::focusWidget();
        // A child that already has the focus keeps it; only no focus at all, or focus on the frame
        // itself, moves it to the client.
        if (ClientWnd && ClientWnd->IsWindow() && (!focus || focus == GetWidget()))
            ClientWnd->SetFocus();
    };
}

TDecoratedFrame::~TDecoratedFrame()
{
    StopResponding();
    SetMenu(nullptr);
    Destroy();
    TWindow* client = ClientWnd;
    // Cleared before the delete, so that the callbacks and DefWindowProc find no client while it
    // is going.
    ClientWnd = nullptr;
    if (client && client->GetParent() == this)
        delete client;
}

TWindow* TDecoratedFrame::GetClientWindow() const { return ClientWnd; }

QWidget* TDecoratedFrame::CreateWidget(QWidget* parentWidget)
{
    // CustomizeWindowHint switches off the default title bar buttons, leaving just those added
    // below; no maximize button is among them.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (Attr.Style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Attr.Style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    auto* w = new THostWidget(parentWidget, TWindowImpl::Of(*this).Handle, flags);
    w->setFont(DefaultFont());
    auto* bar = new QMenuBar(w);
    // Keeps the bar inside the window, where AfterGeometry finds it as a direct child and places
    // it.
    bar->setNativeMenuBar(false);
    bar->hide();
    return w;
}

void TDecoratedFrame::SetupWindow()
{
    TWindow::SetupWindow();
    if (MenuBar)
        TMenuImpl::ShowIn(*this, MenuBar);
    if (ClientWnd && ClientWnd->IsWindow())
        TWindowImpl::Of(*this).AfterGeometry();
}

bool TDecoratedFrame::SetIcon(TModule* module, const char* iconName)
{
    (void)module;
    if (!EnsureLayerStarted() || !iconName || !FindResource(iconName))
        return false;
    // The name is copied because the call may run after the caller's string is gone. True
    // therefore means that the resource exists, not that its picture could be decoded.
    CallAfterAnyFirstFrame([name = std::string(iconName)] { ShowIcon(name.c_str()); });
    return true;
}

bool TDecoratedFrame::SetMenu(TMenu* menu)
{
    // The old menu lets go of the frame before the pointer changes; with null, the steps below
    // just take the bar away.
    if (MenuBar)
        MenuBar->GetImpl().Unshow(*this);
    MenuBar = menu;
    if (MenuBar)
        MenuBar->GetImpl().Show(*this);
    TMenuImpl::ShowIn(*this, MenuBar);
    return true;
}

TMenu* TDecoratedFrame::GetMenu() const { return MenuBar; }

void TDecoratedFrame::MenuGone(TMenu* menu)
{
    if (menu == MenuBar) {
        MenuBar->GetImpl().Unshow(*this);
        MenuBar = nullptr;
        TMenuImpl::ShowIn(*this, nullptr);
    } else {
        // Another menu, such as a submenu, is going: the bar stays and is shown afresh from
        // MenuBar.
        TMenuImpl::ShowIn(*this, MenuBar);
    }
}

LRESULT TDecoratedFrame::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        // A command the frame's tables did not take: the client's, then the application's.
        LRESULT result = 0;
        if (ClientWnd && ClientWnd->Dispatch(msg, wParam, lParam, result))
            return result;
        if (TApplication* app = TApplication::Current(); app && app->Dispatch(msg, wParam, lParam, result))
            return result;
        return 0;
    }
    return TWindow::DefWindowProc(msg, wParam, lParam);
}
