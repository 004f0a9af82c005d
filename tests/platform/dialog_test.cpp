/*
 * Tests dialogs built from registered templates: keyboard routing, layout in dialog units, and the
 * controls with the notices they send their parent. A test registers a template, constructs the
 * dialog and any control objects that attach to the template's controls by id, and then either
 * calls Create and works on the window directly or goes through Run, which executes it modally and
 * acts from inside. TLogDialog turns the messages it handles into strings, so most routing checks
 * compare one list for both content and order. Templates are shared by the whole program, so each
 * must be unregistered before its id is used again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/dialog_units.h"
#include "platform/edit.h"
#include "platform/h_slider.h"
#include "platform/static.h"
#include "tests/support/gui_helpers.h"

namespace {

// Native key codes as X11 numbers them, not virtual-key codes: Escape is 9 here, while 9 as a
// virtual key is Tab.
constexpr unsigned ScanTab = 23, ScanEnter = 36, ScanEscape = 9, ScanDown = 116, ScanRight = 114;

// WS_VISIBLE is added to every style, so a test that wants a hidden control has to clear the bit
// afterwards.
TControlTemplate Control(int id, TControlKind kind, DWORD style, int x, int y, int w, int h, const char* text = "")
{
    return {id, kind, style | WS_VISIBLE, x, y, w, h, text};
}

// The size is fixed at 140 by 90 dialog units; the layout test checks the client area against
// these two numbers.
TDialogTemplate Dialog(int id, std::vector<TControlTemplate> controls)
{
    TDialogTemplate t;
    t.Id = id;
    t.Style = WS_POPUP | DS_MODALFRAME;
    t.W = 140;
    t.H = 90;
    t.Controls = std::move(controls);
    return t;
}

// Registers templates for one test and removes them after.
class DialogTest : public ::testing::Test {
protected:
    // The id is noted so that TearDown unregisters it even after a failed ASSERT. A test that
    // unregisters a template itself must also take its id out of Ids.
    void Use(const TDialogTemplate& t)
    {
        RegisterDialogTemplate(t);
        Ids.push_back(t.Id);
    }
    void TearDown() override
    {
        for (int id : Ids)
            UnregisterDialogTemplate(id);
    }
    // Runs the dialog modally; action runs inside once its window has the focus.
    int Run(TDialog& dialog, const std::function<void(TDialog&)>& action)
    {
        // The action is set up before Execute because Execute does not return until the dialog has
        // closed. Waiting for a focus widget matters since many actions send their key to whatever
        // has the focus.
        testsupport::WhenModal([action](TDialog& d) {
            testsupport::PumpUntil([] { return QApplication::focusWidget() != nullptr; }, 500);
            action(d);
            // Whatever the action left open is closed, so the test cannot hang.
            testsupport::PumpEvents();
            // No test expects -2, so where the result is checked, a dialog that failed to close by
            // itself shows up as a wrong value instead of a hang.
            if (d.IsWindow())
                d.CloseWindow(-2);
        });
        return dialog.Execute();
    }
    std::vector<int> Ids;
};

// A dialog that writes down its commands.
class TLogDialog : public TDialog {
public:
    TLogDialog(int resId) : TDialog(nullptr, resId) { Responds(Responses); }
    void CmStart() { Log.push_back("start"); }
    void CmConfirm() { Log.push_back("confirm"); }  // not the library's CmOk
    void CmDefault() { Log.push_back("default"); }
    void EvLButtonDown(unsigned, const TPoint& p) { Log.push_back("click " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void EvKeyCaptured(int vk) { Log.push_back("key " + std::to_string(vk)); }
    void CmNotify(const TMessage& m) { Log.push_back("notify " + std::to_string(m.Values[0]) + "/" + std::to_string(m.Values[1])); }
    void EvHScroll(unsigned code) { Log.push_back("scroll " + std::to_string(code)); }
    // Entries are plain text such as "notify 101/7", the control's id and the notification code.
    std::vector<std::string> Log;
    static const TResponseTable<TLogDialog> Responses;
};

// IDOK and IDCANCEL have no entry here, so the library's own handling of them stays in force and
// nothing is logged for them.
const TResponseTable<TLogDialog> TLogDialog::Responses{
    OnCommand(20001, &TLogDialog::CmStart),
    OnCommand(20012, &TLogDialog::CmConfirm),
    OnCommand(20002, &TLogDialog::CmDefault),
    {WM_LBUTTONDOWN, &TLogDialog::EvLButtonDown},
    {2004, &TLogDialog::EvKeyCaptured},
    OnNotify(101, CBN_DROPDOWN, &TLogDialog::CmNotify),
    OnNotify(101, CBN_SELCHANGE, &TLogDialog::CmNotify),
    OnNotify(101, CBN_SELENDOK, &TLogDialog::CmNotify),
    {WM_HSCROLL, &TLogDialog::EvHScroll},
};

// A dialog that takes Enter for itself.
class TOwnOkDialog : public TLogDialog {
public:
    TOwnOkDialog(int resId) : TLogDialog(resId) { Responds(Responses); }
    void CmOwnOk()
    {
        Log.push_back("own ok");
        // A value unlike IDOK and IDCANCEL, so the result shows that this handler closed the
        // dialog.
        CloseWindow(77);
    }
    static const TResponseTable<TOwnOkDialog> Responses;
};

const TResponseTable<TOwnOkDialog> TOwnOkDialog::Responses{OnCommand(IDOK, &TOwnOkDialog::CmOwnOk)};

// The key-capture edit's shape: takes every key and posts it to its receiver.
class TCatcher : public TEdit {
public:
    TCatcher(TWindow* receiver, int id) : TEdit(receiver, id), Receiver(receiver) { Responds(Responses); }
    // Without this answer the dialog would use Tab, Enter and Escape itself, to move the focus or
    // to close.
    UINT EvGetDlgCode() { return DLGC_WANTALLKEYS; }
    // Posted, not sent: the entry reaches the receiver's log after this handler has returned, so a
    // test must pump events before it looks. The receiver has to outlive the edit.
    void EvKeyDown(unsigned vk) { Receiver->PostMessage(2004, vk); }
    TWindow* Receiver;
    static const TResponseTable<TCatcher> Responses;
};

const TResponseTable<TCatcher> TCatcher::Responses{
    {WM_GETDLGCODE, &TCatcher::EvGetDlgCode},
    {WM_KEYDOWN, &TCatcher::EvKeyDown},
};

TEST_F(DialogTest, AMissingTemplateFailsCleanly)
{
    TDialog modal(nullptr, 4999);
    // -1 means the dialog never ran, which keeps it apart from the id of a closing button.
    EXPECT_EQ(modal.Execute(), -1);
    EXPECT_FALSE(modal.IsWindow());
    TDialog modeless(nullptr, 4999);
    EXPECT_FALSE(modeless.Create());
    EXPECT_FALSE(modeless.IsWindow());
}

TEST_F(DialogTest, EnterAndEscapeCloseADialogWithoutControls)
{
    Use(Dialog(4001, {}));
    TDialog a(nullptr, 4001);
    EXPECT_EQ(Run(a, [](TDialog&) { testsupport::SendScanCode(QApplication::focusWidget(), ScanEnter); }), IDOK);
    TDialog b(nullptr, 4001);
    EXPECT_EQ(Run(b, [](TDialog&) { testsupport::SendScanCode(QApplication::focusWidget(), ScanEscape); }), IDCANCEL);
}

TEST_F(DialogTest, EnterOnAPushButtonIsThatButtonsCommand)
{
    Use(Dialog(4002, {Control(20001, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 4, 4, 50, 14, "Start"),
                      Control(2, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 60, 4, 50, 14, "Cancel")}));
    TLogDialog d(4002);
    bool stillOpen = false;
    const int result = Run(d, [&](TDialog& running) {
        // Enter on a focused push button gives that button's own command instead of IDOK. CmStart
        // does not close anything, so the dialog must still be open for the Escape that follows.
        QWidget* start = running.ChildWithId(20001)->GetWidget();
        start->setFocus();
        testsupport::SendScanCode(start, ScanEnter);
        // Read inside the action, because by the time Run returns the dialog is closed either way.
        stillOpen = running.IsWindow();
        // Escape goes to the cancel button's command, which the library closes on.
        testsupport::SendScanCode(start, ScanEscape);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(d.Log, std::vector<std::string>{"start"});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogTest, EnterElsewhereGivesIdOkWhichOnlyTheLibraryDefaultTakes)
{
    // No control carries IDOK; a handler named like the library's is on another id.
    Use(Dialog(4003, {Control(5001, TControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, 4, 4, 100, 12, "Option"),
                      Control(20012, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 4, 30, 50, 14, "Confirm")}));
    TLogDialog d(4003);
    const int result = Run(d, [](TDialog& running) {
        // Enter is not a command for a check box and the push button is not a default one, so the
        // dialog falls back to IDOK and the library closes on it.
        QWidget* box = running.ChildWithId(5001)->GetWidget();
        box->setFocus();
        testsupport::SendScanCode(box, ScanEnter);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(d.Log.empty()) << "Enter must not run the confirm handler";
}

TEST_F(DialogTest, WithAnOkButtonEnterAndTheButtonBothCloseWithIdOk)
{
    Use(Dialog(4016, {Control(105, TControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, 4, 4, 100, 12),
                      Control(IDOK, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 4, 30, 50, 14, "OK")}));
    TDialog byEnter(nullptr, 4016);
    EXPECT_EQ(Run(byEnter, [](TDialog& d) { testsupport::SendScanCode(d.ChildWithId(105)->GetWidget(), ScanEnter); }),
              IDOK);
    TDialog byClick(nullptr, 4016);
    EXPECT_EQ(Run(byClick, [](TDialog& d) { testsupport::ClickAt(d.ChildWithId(IDOK)->GetWidget(), QPoint(5, 5)); }),
              IDOK);
}

TEST_F(DialogTest, ADialogThatMapsIdOkGetsEnterAndTheDefaultButtonWins)
{
    Use(Dialog(4004, {Control(105, TControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, 4, 4, 100, 12)}));
    // No button is involved here: Enter in the edit becomes IDOK, the dialog's own entry takes it,
    // and 77 comes back in place of the library's result.
    TOwnOkDialog own(4004);
    EXPECT_EQ(Run(own, [](TDialog&) { testsupport::SendScanCode(QApplication::focusWidget(), ScanEnter); }), 77);
    EXPECT_EQ(own.Log, std::vector<std::string>{"own ok"});

    Use(Dialog(4005, {Control(105, TControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, 4, 4, 100, 12),
                      Control(20002, TControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 30, 50, 14, "Go")}));
    TLogDialog withDefault(4005);
    // The default button's command replaces IDOK. CmDefault leaves the dialog open and Run closes
    // it, which is why the log is checked and not the result.
    Run(withDefault, [](TDialog& running) {
        running.ChildWithId(105)->SetFocus();
        testsupport::SendScanCode(running.ChildWithId(105)->GetWidget(), ScanEnter);
    });
    EXPECT_EQ(withDefault.Log, std::vector<std::string>{"default"});
}

TEST_F(DialogTest, AWindowThatWantsAllKeysGetsTabEnterAndEscape)
{
    Use(Dialog(4006, {Control(106, TControlKind::Edit, ES_MULTILINE | ES_READONLY | ES_CENTER | WS_BORDER | WS_TABSTOP,
                              80, 40, 41, 40),
                      Control(20012, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 4, 4, 50, 14, "Confirm")}));
    TLogDialog d(4006);
    // Constructed with the id of a template control before the dialog runs, so the window made for
    // that control answers through TCatcher's handlers.
    TCatcher catcher(&d, 106);
    bool stillOpen = false;
    const int result = Run(d, [&](TDialog& running) {
        catcher.SetFocus();
        QWidget* w = catcher.GetWidget();
        for (unsigned scan : {ScanTab, ScanEnter, ScanEscape, 38u /* A */})
            testsupport::SendScanCode(w, scan);
        testsupport::SendKey(w, Qt::Key_Backtab, ScanTab, 0, Qt::ShiftModifier);
        // The keys arrive as posted messages; looking at once could find fewer than the five sent.
        testsupport::PumpUntil([&] { return d.Log.size() == 5; });
        stillOpen = running.IsWindow();
        running.CloseWindow(IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    // These are virtual-key codes: scan codes 23, 36, 9 and 38 come out as 9, 13, 27 and 65.
    // Shift+Tab is 9 again, as the shift is not part of the code.
    const std::vector<std::string> expected{"key 9", "key 13", "key 27", "key 65", "key 9"};
    EXPECT_EQ(d.Log, expected);
}

TEST_F(DialogTest, TabMovesAmongTabStopsInTemplateOrder)
{
    // The static and button 3 lack WS_TABSTOP and must be passed over, though both stand between
    // the stops.
    Use(Dialog(4007, {Control(1, TControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, 4, 4, 40, 14, "One"),
                      Control(15001, TControlKind::Static, SS_LEFT, 4, 20, 40, 8, "label"),
                      Control(3, TControlKind::Button, BS_PUSHBUTTON, 50, 4, 40, 14, "Not a stop"),
                      Control(105, TControlKind::Edit, WS_BORDER | WS_TABSTOP, 4, 30, 60, 12),
                      Control(101, TControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, 4, 50, 60, 50)}));
    TDialog d(nullptr, 4007);
    // Aliases made in another order than the template's do not change the order.
    TComboBox combo(&d, 101);
    TEdit edit(&d, 105);
    std::vector<int> visited;
    Run(d, [&](TDialog& running) {
        visited.push_back(TWindow::FromHandle(TWindow::GetFocus())->GetId());
        for (int i = 0; i < 3; ++i) {
            testsupport::SendScanCode(QApplication::focusWidget(), ScanTab);
            visited.push_back(TWindow::FromHandle(TWindow::GetFocus())->GetId());
        }
        testsupport::SendKey(QApplication::focusWidget(), Qt::Key_Backtab, ScanTab, 0, Qt::ShiftModifier);
        visited.push_back(TWindow::FromHandle(TWindow::GetFocus())->GetId());
        running.CloseWindow(IDCANCEL);
    });
    // Focus starts on 1, three Tabs go to 105, 101 and round to 1, and Shift+Tab wraps back to
    // 101.
    EXPECT_EQ(visited, (std::vector<int>{1, 105, 101, 1, 101}));
}

TEST_F(DialogTest, ControlsSitWhereTheTemplatePutsThemInMeasuredDialogUnits)
{
    // The bitmap named by the third control does not exist and the edit begins beyond the dialog's
    // width of 140; neither may make Create fail.
    TDialogTemplate t = Dialog(4008, {Control(15032, TControlKind::Static, SS_LEFT, 4, 4, 32, 8, "Size:"),
                                      Control(106, TControlKind::Edit, WS_BORDER, 143, 80, 41, 40),
                                      Control(IDC_STATIC, TControlKind::Static, SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN,
                                              7, 32, 37, 22, "IDBMP_NOT_THERE")});
    t.Controls[1].Style &= ~WS_VISIBLE;  // hidden at first
    Use(t);
    TDialog d(nullptr, 4008);
    TStatic label(&d, 15032);
    TStatic orphan(&d, 31337);  // an alias of a control the template does not have
    ASSERT_TRUE(d.Create());
    EXPECT_FALSE(orphan.IsWindow());
    const TDialogUnits units = TDialogUnits::ForFont("MS Sans Serif", 8);
    const TRect px = units.ToPixels(4, 4, 32, 8);
    const QRect g = label.GetWidget()->geometry();
    constexpr int frame = 3;  // the modal frame around the client area
    // Widget geometry counts from the outer edge, so the frame is added to the position but not to
    // the size. With base units of 7 and 13 the label lies at 3 + 7 = 10 both ways and measures 56
    // by 13.
    EXPECT_EQ(g, QRect(frame + px.left, frame + px.top, px.Width(), px.Height()));
    TRect client;
    d.GetClientRect(client);
    // In numbers, 140 * 7 / 4 = 245 wide and 90 * 13 / 8 = 146.25, so 146 high.
    EXPECT_EQ(client.Width(), units.ToPixelsX(140));
    EXPECT_EQ(client.Height(), units.ToPixelsY(90));
    EXPECT_EQ(label.GetWindowTextString(), "Size:");
    EXPECT_FALSE(TWindow::FromHandle(d.GetDlgItem(106))->IsWindowVisible());
    EXPECT_TRUE(d.SetDlgItemText(15032, "Taille :"));
    EXPECT_EQ(label.GetWindowTextString(), "Taille :");
    // No title bar, centred on the screen.
    QWidget* top = d.GetWidget();
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of play, since an odd difference between screen and window size cannot be halved
    // evenly.
    EXPECT_LE(std::abs(top->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(top->geometry().center().y() - screen.center().y()), 1);
    d.Destroy();
}

// The rows and columns of a button's face that hold dark text pixels, inside
// its frame: one (top, bottom, left, right) per run of rows with text.
std::vector<QRect> TextLines(QWidget* button)
{
    // Works on the rendered pixels: a row counts as text if it holds a pixel with a grey value
    // under 96, and the inset keeps the bevel's dark edges out. A row without such a pixel ends
    // the run, so a gap across all glyphs at one height would split a line in two.
    const QImage face = button->grab().toImage();
    constexpr int inset = 4;
    std::vector<QRect> lines;
    bool inLine = false;
    for (int y = inset; y < face.height() - inset; ++y) {
        int left = -1, right = -1;
        for (int x = inset; x < face.width() - inset; ++x) {
            if (qGray(face.pixel(x, y)) < 96) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left < 0) {
            inLine = false;
            continue;
        }
        // A run opens with a rectangle one row high; each further row is united with it, so it
        // ends up spanning the widest ink and the full height.
        if (!inLine)
            lines.push_back(QRect(QPoint(left, y), QPoint(right, y)));
        QRect& line = lines.back();
        line = line.united(QRect(QPoint(left, y), QPoint(right, y)));
        inLine = true;
    }
    return lines;
}

TEST_F(DialogTest, AMultiLineButtonBreaksItsTextAtRunsOfBlanksAndCentresEachLine)
{
    constexpr DWORD multiLine = WS_TABSTOP | BS_MULTILINE | BS_CENTER;
    struct Case {
        const char* text;
        std::size_t lines;
    };
    // The first text shows that leading blanks make no empty line. The last has three words but
    // two lines, so a break comes where the width demands it, not at every blank.
    for (const Case& c : {Case{"   言語の   選択", 2}, Case{"OK", 1}, Case{"Choose your language", 2}}) {
        Use(Dialog(4011, {Control(20001, TControlKind::Button, multiLine, 4, 4, 50, 30, c.text)}));
        TDialog d(nullptr, 4011);
        ASSERT_TRUE(d.Create());
        d.Show(SW_SHOW);
        testsupport::PumpEvents();
        QWidget* button = TWindow::FromHandle(d.GetDlgItem(20001))->GetWidget();
        const std::vector<QRect> lines = TextLines(button);
        EXPECT_EQ(lines.size(), c.lines) << c.text;
        for (const QRect& line : lines) {
            // right() is the last pixel inside, hence the - 1: in a button 88 wide, ink from 20 to
            // 67 leaves 20 on both sides. The tolerance allows for the blank edges glyphs carry.
            const int leftMargin = line.left(), rightMargin = button->width() - 1 - line.right();
            EXPECT_LE(std::abs(leftMargin - rightMargin), 3) << c.text << ": a line at " << line.left() << ".."
                                                            << line.right() << " of " << button->width();
        }
        d.Destroy();
        // The next round registers the same id with another text, so this one is removed now and
        // its id taken off the list TearDown works through.
        UnregisterDialogTemplate(4011);
        Ids.pop_back();
    }
}

TEST(DialogUnits, ConvertWithTheBaseUnitsOfTheFontInUse)
{
    const TDialogUnits classic(6, 13);
    // Horizontal units are quarters of the base width, vertical ones eighths of the base height: 4
    // * 6 / 4 = 6, and 4 * 13 / 8 = 6.5 gives 7. The sizes, 48 and 13, are added to that corner,
    // which makes 54 and 20.
    EXPECT_EQ(classic.ToPixels(4, 4, 32, 8), TRect(6, 7, 54, 20));
    EXPECT_EQ(classic.ToPixelsX(135), 203);  // 202.5 rounds away from zero
    EXPECT_EQ(classic.ToPixelsY(98), 159);
    const TDialogUnits measured = TDialogUnits::ForFont("MS Sans Serif", 8);
    EXPECT_EQ(measured.BaseX(), 7) << "DejaVu Sans at 11 px";
    EXPECT_EQ(measured.BaseY(), 13);
    // With 7 and 13 the left edge is 60 * 7 / 4 = 105 and the top 3 * 13 / 8 = 4.875, so 5; adding
    // 126 and 91 gives 231 and 96.
    EXPECT_EQ(measured.ToPixels(60, 3, 72, 56), TRect(105, 5, 231, 96));
}

TEST_F(DialogTest, ComboBoxTellsItsParentWhatThePlayerDoes)
{
    Use(Dialog(4009, {Control(101, TControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, 4, 4, 60, 60)}));
    TLogDialog d(4009);
    TComboBox sizes(&d, 101);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(sizes.AddString(" 5x 7"), 0);
    EXPECT_EQ(sizes.AddString(" 7x 9"), 1);
    EXPECT_EQ(sizes.GetSelIndex(), CB_ERR) << "adding selects nothing";
    // The string is matched as a prefix, so " 7x" finds " 7x 9" at index 1.
    EXPECT_EQ(sizes.SetSelString(" 7x"), 1);
    EXPECT_TRUE(d.Log.empty()) << "the program's own changes notify nothing";
    auto* box = qobject_cast<QComboBox*>(sizes.GetWidget());
    box->showPopup();
    box->hidePopup();
    d.ChildWithId(101)->SetFocus();
    // Selecting by program adds nothing to the log, but it gives the Down key a place to start
    // from: index 0 moves to 1.
    sizes.SetSelIndex(0);
    testsupport::SendScanCode(box, ScanDown);
    // Opening the list gives 7 (CBN_DROPDOWN) and closing it without a choice nothing. The Down
    // key gives 1 (CBN_SELCHANGE) and then 9 (CBN_SELENDOK).
    const std::vector<std::string> expected{"notify 101/7", "notify 101/1", "notify 101/9"};
    EXPECT_EQ(d.Log, expected);
    EXPECT_EQ(sizes.GetSelIndex(), 1);
    // Room for three characters and the terminator, so the text is cut to fit and the count
    // returned leaves the terminator out.
    char text[4];
    EXPECT_EQ(sizes.GetText(text, sizeof text), 3);
    EXPECT_STREQ(text, " 7x");
    d.Destroy();
}

TEST_F(DialogTest, SortedComboBoxKeepsItsItemsInOrder)
{
    Use(Dialog(4010, {Control(104, TControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_SORT, 4, 4, 30, 60)}));
    TDialog d(nullptr, 4010);
    TComboBox humans(&d, 104);
    EXPECT_EQ(humans.AddString("x"), CB_ERR) << "no list before the window exists";
    ASSERT_TRUE(d.Create());
    // Added out of order on purpose; once sorted, each digit's index equals its value, which is
    // what the search for "4" relies on.
    for (const char* s : {"3", "1", "4", "0", "2"})
        humans.AddString(s);
    std::string order;
    for (int i = 0; i < humans.GetCount(); ++i)
        order += humans.GetString(i);
    EXPECT_EQ(order, "01234");
    EXPECT_EQ(humans.FindString("4"), 4);
    EXPECT_EQ(humans.FindString("9"), CB_ERR);
    humans.ClearList();
    EXPECT_EQ(humans.GetCount(), 0);
    d.Destroy();
}

TEST_F(DialogTest, ASliderLeavesTheStepToAParentThatHandlesIt)
{
    Use(Dialog(4011, {}));
    TLogDialog d(4011);
    // The template has no controls: the slider is made from its own position and size as a child
    // of the dialog, and gets its window when the dialog is created.
    THSlider level(&d, 0, 6, 60, 190, 17);
    level.Attr.Style |= WS_BORDER | WS_THICKFRAME;
    level.SetRange(0, 100);
    level.SetRuler(50, true);
    level.SetLineMagnitude(50);
    // The ticks lie at 0, 50 and 100, so 60 falls back to 50.
    level.SetPosition(60);
    EXPECT_EQ(level.GetPosition(), 50) << "snapped to the nearest tick";
    ASSERT_TRUE(d.Create());
    ASSERT_TRUE(level.IsWindow());
    level.SetFocus();
    testsupport::SendScanCode(level.GetWidget(), ScanRight);
    // A click right of the thumb is a page step.
    testsupport::ClickAt(level.GetWidget(), QPoint(180, 8));
    // The key is 1 (SB_LINERIGHT), the click 3 (SB_PAGERIGHT), and each is followed by 8
    // (SB_ENDSCROLL).
    const std::vector<std::string> expected{"scroll 1", "scroll 8", "scroll 3", "scroll 8"};
    EXPECT_EQ(d.Log, expected);
    EXPECT_EQ(level.GetPosition(), 50) << "the parent moves it, not the slider";
    // A position beyond the range is held at its end, 100.
    level.SetPosition(150);
    EXPECT_EQ(level.GetPosition(), 100);
    d.Destroy();
}

TEST_F(DialogTest, ASliderWhoseParentIgnoresScrollsStepsByItself)
{
    Use(Dialog(4012, {}));
    // A plain TDialog has no entry for WM_HSCROLL here, so the slider moves itself: 50, 100, and
    // the third step stays at 100.
    TDialog d(nullptr, 4012);
    THSlider s(&d, 7, 6, 20, 190, 17);
    s.SetRange(0, 100);
    s.SetLineMagnitude(50);
    ASSERT_TRUE(d.Create());
    s.Step(SB_LINERIGHT);
    s.Step(SB_LINERIGHT);
    s.Step(SB_LINERIGHT);
    EXPECT_EQ(s.GetPosition(), 100);
    s.Step(SB_LINELEFT);
    EXPECT_EQ(s.GetPosition(), 50);
    d.Destroy();
}

TEST_F(DialogTest, EditRefusesTypingBeyondItsLimitInBytes)
{
    Use(Dialog(4013, {Control(105, TControlKind::Edit, ES_CENTER | WS_BORDER | WS_TABSTOP, 4, 4, 100, 12)}));
    TDialog d(nullptr, 4013);
    // The limit of 11 includes the terminator, so ten bytes of text fit.
    TEdit name(&d, 105, 11);
    ASSERT_TRUE(d.Create());
    auto* line = qobject_cast<QLineEdit*>(name.GetWidget());
    ASSERT_NE(line, nullptr);
    // The last argument carries the character typed; the key and scan code stay those of A. Twelve
    // characters are sent and the last two must be refused.
    for (char c : std::string("Lumo-Lumo-XY"))
        testsupport::SendKey(line, Qt::Key_A, 38, static_cast<unsigned>(c));
    EXPECT_EQ(name.GetWindowTextString(), "Lumo-Lumo-");
    char buffer[11];
    EXPECT_EQ(name.GetText(buffer, sizeof buffer), 10);
    // A character of two bytes that would end past the limit is refused whole.
    name.SetText("Lumo-Lumo");
    // Nine bytes are in the field and é takes two in UTF-8, one more than the ten allowed. Cutting
    // it in half would leave invalid text.
    line->insert(QString::fromUtf8("é"));
    EXPECT_EQ(name.GetWindowTextString(), "Lumo-Lumo");
    d.Destroy();
}

TEST_F(DialogTest, CheckBoxesToggleAndTellTheParent)
{
    Use(Dialog(4014, {Control(5001, TControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, 4, 4, 100, 12, "Splash")}));
    TLogDialog d(4014);
    TCheckBox splash(&d, 5001);
    // Checked before any window exists; the state has to be kept and applied when Create makes the
    // control.
    splash.Check();
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(splash.GetCheck(), BF_CHECKED);
    testsupport::ClickAt(splash.GetWidget(), QPoint(6, 6));
    EXPECT_EQ(splash.GetCheck(), BF_UNCHECKED);
    EXPECT_TRUE(d.Log.empty());  // BN_CLICKED of 5001 has no entry; nothing else came
    d.Destroy();
}

TEST_F(DialogTest, ClicksOnStaticsReachTheDialogInClientCoordinates)
{
    Use(Dialog(4015, {Control(15010, TControlKind::Static, SS_CENTER | WS_BORDER, 15, 28, 24, 12, "Z")}));
    TLogDialog d(4015);
    TStatic field(&d, 15010);
    ASSERT_TRUE(d.Create());
    testsupport::ClickAt(field.GetWidget(), QPoint(2, 3));
    // The expected point is worked out from where the static really lies: its screen corner is
    // turned into the dialog's client coordinates, then the click's offset of 2 and 3 is added.
    // This keeps the test free of font sizes and borders.
    TRect r = field.GetWindowRect();
    TPoint topLeft(r.left, r.top);
    d.ScreenToClient(topLeft);
    ASSERT_EQ(d.Log.size(), 1u);
    EXPECT_EQ(d.Log[0], "click " + std::to_string(topLeft.x + 2) + "," + std::to_string(topLeft.y + 3));
    d.Destroy();
}

// A high-score column is a static with one record a line. A name of ten bytes
// can be a letter under or over four combining marks; their ink stays in the
// name's row, and the rows stay where their lines are.
TEST_F(DialogTest, EachLineOfAStaticKeepsItsInkInItsOwnRow)
{
    const std::string below = "a\xcc\xa3\xcc\xa3\xcc\xa3\xcc\xa3";  // dot below, four times
    const std::string above = "a\xcc\x81\xcc\x81\xcc\x81\xcc\x81";  // acute, four times
    struct Case {
        std::string text;
        int inkRow, emptyRow;
    };
    // The marks below could spill down into row 1, the marks above up into row 0, so each case
    // leaves that neighbour empty. The b in row 2 shows that the marks have not pushed the later
    // lines down.
    for (const Case& c : {Case{below + "\n\nb", 0, 1}, Case{"\n" + above + "\nb", 1, 0}}) {
        Use(Dialog(4016, {Control(15011, TControlKind::Static, SS_LEFT, 4, 4, 60, 40, c.text.c_str())}));
        TDialog d(nullptr, 4016);
        TStatic column(&d, 15011);
        ASSERT_TRUE(d.Create());
        d.GetWidget()->show();
        testsupport::PumpEvents();
        const QImage shown = column.GetWidget()->grab().toImage();
        const int pitch = QFontMetrics(column.GetWidget()->font()).lineSpacing();
        // The bottom right corner lies clear of the short lines of text, so its colour is taken as
        // the background.
        const QRgb face = shown.pixel(shown.width() - 1, shown.height() - 1);
        // Counts the pixel rows within one text row that hold any colour but the background. One
        // differing pixel settles a row, hence the break.
        const auto inkRows = [&](int row) {
            int rows = 0;
            for (int y = row * pitch; y < (row + 1) * pitch; ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != face) {
                        ++rows;
                        break;
                    }
            return rows;
        };
        EXPECT_GT(inkRows(c.inkRow), 0) << c.text;
        EXPECT_EQ(inkRows(c.emptyRow), 0) << c.text << ": the marks drew into the empty row";
        EXPECT_GT(inkRows(2), 0) << c.text << ": the third line is in the third row";
        d.Destroy();
        UnregisterDialogTemplate(4016);
        // The id is used again in the next round; clearing the list keeps TearDown from
        // unregistering a template already removed.
        Ids.clear();
    }
}

}  // namespace
