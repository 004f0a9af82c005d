#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event_handler.h"
#include "platform/rect.h"
#include "platform/virtual_keys.h"
#include "platform/win_messages.h"
#include "platform/win_styles.h"
#include "platform/win_types.h"

class QWidget;
class TApplication;
class TDC;
class TModule;
class TWindowImpl;

// A window. The object comes first (construct it, set Attr), the window
// itself when Create runs: Create makes the window, then calls SetupWindow,
// whose base version creates the child windows constructed with this window as
// parent that do not exist yet, in the order they were constructed.
//
// Ownership: the game deletes the window objects it creates; deleting one
// destroys its window. The layer never deletes a window object, except that
// the application deletes its main window and a frame deletes its client.
// Deleting a parent first leaves its children without a window and without
// a parent, never dangling.
//
// Messages: SendMessage dispatches at once through the response tables and
// returns the result; PostMessage queues the message behind the others and
// returns at once. Posted messages are delivered in order, by the one UI
// thread, also during a modal dialog's loop, and never after the window has
// been destroyed.
class TWindow : public TEventHandler {
public:
    // The attributes a window is created with; Create reads them, MoveWindow
    // and friends keep X, Y, W, H up to date.
    struct TAttr {
        DWORD Style = 0;
        DWORD ExStyle = 0;
        int X = 0;
        int Y = 0;
        int W = 0;
        int H = 0;
        int Id = 0;
    };

    // A child window (WS_CHILD | WS_VISIBLE) when parent is given, otherwise a
    // top-level window (WS_OVERLAPPEDWINDOW). title may be null.
    explicit TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;

    TAttr Attr;

    // --- life cycle ---
    // Makes the window (and runs SetupWindow); true when it exists afterwards.
    virtual bool Create();
    // Destroys the window (children first); the object stays. retVal is what a
    // modal dialog's Execute returns.
    virtual void Destroy(int retVal = 0);
    // Runs once the window exists; the base version creates the child windows.
    virtual void SetupWindow();
    // Runs just before the window goes away.
    virtual void CleanupWindow();
    // Whether the window may close now (WM_CLOSE asks it); true by default.
    virtual bool CanClose();
    // Closes the window if CanClose agrees (what WM_CLOSE does by default).
    virtual void CloseWindow(int retVal = 0);
    // Draws the part rect of the client area; the system calls it when the
    // window needs it (first show, expose). dc draws into the window.
    virtual void Paint(TDC& dc, bool erase, const TRect& rect);

    HWND GetHandle() const;
    bool IsWindow() const;
    static TWindow* FromHandle(HWND handle);

    // --- family ---
    TWindow* GetParent() const;
    const std::vector<TWindow*>& GetChildren() const;
    TWindow* ChildWithId(int id) const;
    int GetId() const { return Attr.Id; }
    TModule* GetModule() const;
    TApplication* GetApplication() const;

    // --- messages ---
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // --- placement (x, y relative to the parent's client area, or the screen
    // for a top-level window; a top-level window's size is its outer size) ---
    bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
    bool MoveWindow(const TRect& rect, bool repaint = false);
    // Never activates the window; SWP_NOMOVE, SWP_NOSIZE, SWP_SHOWWINDOW and
    // SWP_HIDEWINDOW are honoured, z-order is left alone.
    bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags);
    bool Show(int cmdShow);
    bool IsWindowVisible() const;
    bool IsWindowEnabled() const;
    // Lets the window take input, or not (greyed, out of the Tab order); true
    // when it was disabled before.
    bool EnableWindow(bool enable);
    // The client area: (0, 0, width, height).
    void GetClientRect(TRect& rect) const;
    TRect GetClientRect() const;
    // The window's outer rectangle in screen coordinates.
    void GetWindowRect(TRect& rect) const;
    TRect GetWindowRect() const;
    void ClientToScreen(TPoint& point) const;
    void ScreenToClient(TPoint& point) const;

    // --- texts (UTF-8) ---
    void SetWindowText(const char* text);
    void SetCaption(const char* text) { SetWindowText(text); }
    // Copies at most maxChars - 1 bytes and a terminator, cut on a character
    // boundary; returns the number of bytes copied.
    int GetWindowText(char* buffer, int maxChars) const;
    int GetWindowTextLength() const;
    std::string GetWindowTextString() const;
    // The same for the child with that id (a dialog's controls).
    bool SetDlgItemText(int id, const char* text);
    HWND GetDlgItem(int id) const;

    // --- keyboard, pointer, drawing ---
    // Gives the window the keyboard focus; returns the window that had it.
    HWND SetFocus();
    static HWND GetFocus();
    // The mouse cursor shown over the window, from the named cursor resource.
    bool SetCursor(TModule* module, const char* cursorName);
    // Asks for a Paint of the whole client area, later.
    void Invalidate(bool erase = true);
    // Runs a pending Paint now.
    void UpdateWindow();
    // Dialog-style keyboard handling for this top-level window: Tab moves the
    // focus among tab stops, Enter and Escape become IDOK and IDCANCEL, unless
    // the focused window's WM_GETDLGCODE asks for the key.
    void EnableKBHandler();
    // A message box owned by this window (see platform/message_box.h).
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // The Qt widget behind the window, for the layer and for tests; null while
    // the window does not exist.
    QWidget* GetWidget() const;

protected:
    // What the window does with a message that no response table handles.
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Makes the widget of a window of this class; the layer's controls override it.
    virtual QWidget* CreateWidget(QWidget* parentWidget);

    TWindow* Parent = nullptr;
    std::string Title;

private:
    friend class TWindowImpl;
    std::unique_ptr<TWindowImpl> Impl;
};

// The same calls by handle, as the old interfaces had them.
bool PostMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
bool IsWindow(HWND window);
