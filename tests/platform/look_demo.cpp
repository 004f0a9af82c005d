// A program to look at the window layer with: a frame with a menu and a
// client that draws, and a dialog from a template with Latin and Japanese
// texts and every kind of control. Not a test; run it under Xvfb and take a
// screenshot (tests/platform/README.md).
//
//   platform_look_demo            the frame, then the dialog over it
//   platform_look_demo frame      the frame only

#include <cstring>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/combo_box.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/h_slider.h"
#include "platform/memory_dc.h"
#include "platform/menu.h"
#include "platform/system_metrics.h"
#include "platform/window.h"

namespace {

// UM_OPENDIALOG is a private message, numbered from WM_USER up so that it cannot clash with a
// system message. TDemoZone posts it to itself at start-up.
constexpr UINT UM_OPENDIALOG = WM_USER + 1;
constexpr int CM_DIALOG = 50001;
constexpr int CM_QUIT = 50007;

// WS_VISIBLE is added here, so no entry in the template has to name it. The text defaults to an
// empty string for controls that show none, such as the etched lines and the combo box.
TControlTemplate Control(int id, TControlKind kind, DWORD style, int x, int y, int w, int h, const char* text = "")
{
    return {id, kind, style | WS_VISIBLE, x, y, w, h, text};
}

// The dialog finds its template by the number 1900, so this must run before a TDemoDialog is
// executed. The id 101 in the list must also match the one TDemoDialog gives its TComboBox.
void RegisterDemoTemplate()
{
    TDialogTemplate t;
    t.Id = 1900;
    t.Style = WS_POPUP | DS_MODALFRAME | DS_CENTER;
    t.W = 187;
    t.H = 123;
    t.Controls = {
        Control(10, TControlKind::Static, SS_CENTER | SS_SUNKEN, 1, 1, 84, 11, "Player keys"),
        Control(11, TControlKind::Static, SS_CENTER | WS_BORDER, 100, 1, 84, 36,
                "Press a row button\nthen the five keys:\nnorth, east, south,\nwest and choose"),
        Control(12, TControlKind::Static, SS_LEFT, 4, 16, 90, 8, "Board size:"),
        Control(101, TControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, 4, 26, 60, 56),
        Control(13, TControlKind::Static, SS_RIGHT, 4, 42, 90, 8, "\xe8\xa8\x80\xe8\xaa\x9e\xe3\x81\xae\xe9\x81\xb8\xe6\x8a\x9e"),
        Control(IDC_STATIC, TControlKind::Static, SS_ETCHEDHORZ, 4, 53, 180, 1),
        Control(5001, TControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, 4, 56, 120, 12, "Show &splash screen"),
        Control(105, TControlKind::Edit, ES_CENTER | WS_BORDER | WS_TABSTOP, 4, 70, 90, 12, "Lumo"),
        Control(IDC_STATIC, TControlKind::Static, SS_ETCHEDVERT, 98, 56, 1, 44),
        Control(IDC_STATIC, TControlKind::Static, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 104, 40, 37, 22, "IDBMP_ENGLAND"),
        Control(IDC_STATIC, TControlKind::Static, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 146, 40, 37, 22, "IDBMP_NIHON"),
        Control(20015, TControlKind::Button, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 104, 66, 37, 30,
                "Choisissez votre langue"),
        Control(20016, TControlKind::Button, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 146, 66, 37, 30,
                "   \xe8\xa8\x80\xe8\xaa\x9e\xe3\x81\xae   \xe9\x81\xb8\xe6\x8a\x9e"),
        Control(IDOK, TControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 105, 50, 14, "OK"),
        Control(IDCANCEL, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 60, 105, 50, 14,
                "\xe3\x82\xad\xe3\x83\xa3\xe3\x83\xb3\xe3\x82\xbb\xe3\x83\xab"),
    };
    RegisterDialogTemplate(t);
}

class TDemoDialog : public TDialog {
public:
    // Sizes stands for control 101 of the template and is tied to it by that id. Level has no
    // entry in the template, so its place, size and style are all given here.
    explicit TDemoDialog(TWindow* parent) : TDialog(parent, 1900), Sizes(new TComboBox(this, 101))
    {
        Level = new THSlider(this, 0, 200, 176, 120, 17);
        Level->Attr.Style |= WS_BORDER | WS_THICKFRAME;
        Level->SetRange(0, 100);
        Level->SetRuler(50, true);
        // In a range of 0 to 100, a line step of 50 leaves three stops: from the starting position
        // 50, one step goes to 0 or to 100.
        Level->SetLineMagnitude(50);
        Level->SetPosition(50);
    }
    // The dialog owns both control objects. They are deleted before the base destructor runs,
    // while the dialog they belong to is still whole.
    ~TDemoDialog() override
    {
        delete Sizes;
        delete Level;
    }
    void SetupWindow() override
    {
        // The base set-up goes first, as strings can only be added to a combo box whose window
        // exists. Index 0 then selects the first string added, " 5x 7".
        TDialog::SetupWindow();
        for (const char* s : {" 5x 7", " 7x 9", " 9x11", "11x15", "15x19 (1024x768)"})
            Sizes->AddString(s);
        Sizes->SetSelIndex(0);
    }

private:
    TComboBox* Sizes;
    THSlider* Level;
};

// The client: a board of shaded squares drawn once into a back buffer and
// on the window, as the game draws.
class TDemoZone : public TWindow {
public:
    TDemoZone() : TWindow(nullptr, nullptr), Buffer(760, 600)
    {
        // The response table has to be registered for messages to reach the handlers below. Buffer
        // stays selected in Back, so what is drawn through Back is kept for Paint.
        Responds(Responses);
        Back.SelectObject(Buffer);
    }
    // Each cell is filled twice with the same rectangle and colour: in the back buffer, from which
    // Paint restores it later, and directly on the window.
    void SetupWindow() override
    {
        TWindow::SetupWindow();
        TClientDC window(*this);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column) {
                // Each part of the colour stays within 0 to 255 over the whole board. The last
                // cell, row 5 and column 9, gets RGB(220, 205, 70).
                const COLORREF c = RGB(40 + column * 20, 80 + row * 25, 160 - column * 10);
                // Cells lie 40 pixels apart but are 38 wide, as the right and bottom edges are not
                // filled. Column 0 covers 1 to 38 and column 1 starts at 41, which leaves a gap of
                // two pixels.
                const TRect cell(column * 40 + 1, row * 40 + 1, column * 40 + 39, row * 40 + 39);
                Back.FillRect(cell, c);
                window.FillRect(cell, c);
            }
        // The message is posted, not sent: the dialog runs its own modal loop, and a direct call
        // would hold up SetupWindow until the dialog was closed.
        if (OpenDialog)
            PostMessage(UM_OPENDIALOG);
    }
    // Read once, in SetupWindow, so it has to be set before the window is created.
    bool OpenDialog = false;
    // The same point serves as source and target, since buffer and client area share their
    // coordinates. Only the rectangle asked for is copied, and nothing is drawn anew.
    void Paint(TDC& dc, bool, const TRect& rect) override { dc.BitBlt(rect, Back, rect.TopLeft(), SRCCOPY); }
    // Asks for all keys, so that arrows, Tab and the like come to this window and are not used up
    // by dialog-style keyboard handling.
    UINT EvGetDlgCode() { return DLGC_WANTALLKEYS; }
    // Serves both the posted message and the menu command. The frame is the parent, and since
    // Execute returns only when the dialog has closed, the dialog can live on the stack.
    void EvOpenDialog()
    {
        TDemoDialog dialog(GetParent());
        dialog.Execute();
    }
    void CmDialog() { EvOpenDialog(); }
    // Destroys the frame, which is the parent, and not just this client window.
    void CmQuit() { GetParent()->Destroy(); }

    static const TResponseTable<TDemoZone> Responses;

private:
    // Buffer is declared before Back and is therefore destroyed after it, so the bitmap is never
    // gone while the memory DC still has it selected.
    TBitmap Buffer;
    TMemoryDC Back;
};

const TResponseTable<TDemoZone> TDemoZone::Responses{
    {UM_OPENDIALOG, &TDemoZone::EvOpenDialog},
    {WM_GETDLGCODE, &TDemoZone::EvGetDlgCode},
    OnCommand(CM_DIALOG, &TDemoZone::CmDialog),
    OnCommand(CM_QUIT, &TDemoZone::CmQuit),
};

class TDemoApp : public TApplication {
public:
    explicit TDemoApp(bool openDialog) : OpenDialog(openDialog) {}
    ~TDemoApp() override = default;

    // Registers the template before anything can open the dialog, then builds the frame around the
    // client and fills the menus.
    void InitMainWindow() override
    {
        RegisterDemoTemplate();
        Zone = new TDemoZone;
        auto* frame = new TDecoratedFrame(nullptr, "Quorvane \xe2\x80\x94 look", Zone, true);
        frame->Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        frame->SetIcon(this, "IDICO_LUMOMENU");
        frame->EnableKBHandler();
        Game.AppendMenu(MF_STRING, CM_DIALOG, "&New game...");
        Game.AppendMenu(MF_STRING, 50003, "&Player keys...");
        Game.AppendMenu(MF_SEPARATOR);
        Game.AppendMenu(MF_STRING, CM_QUIT, "&Quit");
        Help.AppendMenu(MF_STRING, 50009, "&Contents\tF1");
        Help.AppendMenu(MF_STRING, 50013, "\xe3\x83\x98\xe3\x83\xab\xe3\x83\x97");
        Bar.AppendMenu(MF_POPUP, Game, "&Game");
        Bar.AppendMenu(MF_POPUP, Help, "&Help");
        frame->SetMenu(&Bar);
        // A 10 x 6 board: the outer size as the game computes it.
        const int w = 4 * GetSystemMetrics(SM_CXFRAME) + 10 * 40;
        const int h = 3 * GetSystemMetrics(SM_CYFRAME) + 6 * 40 + GetSystemMetrics(SM_CYCAPTION) +
                      GetSystemMetrics(SM_CYMENU);
        // Half of what the screen has left over goes on each side: a width of 416 on a screen of
        // 1024 starts at x = 304.
        frame->MoveWindow((GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h);
        SetMainWindow(frame);
        // The flag is passed on here because SetupWindow reads it. The client's window must not be
        // created before this line.
        Zone->OpenDialog = OpenDialog;
    }

private:
    bool OpenDialog;
    TDemoZone* Zone = nullptr;
    // The menus are members, not locals of InitMainWindow, because the frame is given the address
    // of Bar and goes on using it after that method returns.
    TMenu Bar, Game, Help;
};

}  // namespace

int main(int argc, char** argv)
{
    TApplication::SetArguments(argc, argv);
    // Only the exact word "frame" as first argument leaves the dialog out. The test of argc comes
    // first, so argv[1] is not read when it is absent.
    const bool frameOnly = argc > 1 && std::strcmp(argv[1], "frame") == 0;
    TDemoApp app(!frameOnly);
    return app.Run();
}
