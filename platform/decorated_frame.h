#pragma once

#include "platform/window.h"

class TMenu;

// The main window: a caption (the window manager's), a menu bar and one
// client window filling the rest. Its size is given as its outer size, as on
// Windows: the client area is that size less 2 x SM_CXFIXEDFRAME across and
// SM_CYCAPTION + SM_CYMENU + 2 x SM_CYFIXEDFRAME down. It can be minimized
// but neither maximized nor resized. Keys go to the focused child through
// dialog-style handling once EnableKBHandler is on; a child that answers
// WM_GETDLGCODE with DLGC_WANTALLKEYS gets every key, Tab and Enter included.
// Menu commands reach the client's response table first, then the frame's,
// then the application's.
class TDecoratedFrame : public TWindow {
public:
    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWindow, bool trackMenuSelection = false,
                    TModule* module = nullptr);
    ~TDecoratedFrame() override;  // deletes the client window

    TWindow* GetClientWindow() const;
    // The window's icon, from the named icon resource, which the program's
    // other windows show too; false when there is none. It is decoded and
    // handed to the window system once the program's first window is on
    // screen: that costs nearly a tenth of the start-up, and a window manager
    // takes an icon as well a moment later.
    bool SetIcon(TModule* module, const char* iconName);
    // Shows menu as the menu bar (null removes it). The frame keeps a
    // pointer: the menu stays the caller's, and deleting it removes the bar.
    bool SetMenu(TMenu* menu);
    TMenu* GetMenu() const;
    // For the layer: a menu of this frame's menu bar is being deleted.
    void MenuGone(TMenu* menu);

    void SetupWindow() override;

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(QWidget* parentWidget) override;

private:
    TWindow* ClientWnd;
    TMenu* MenuBar = nullptr;
};
