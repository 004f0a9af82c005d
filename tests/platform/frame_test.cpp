/*
 * Drives a framed main window, its menus, a dialog and the application's run through a live Qt
 * event loop, and checks sizes, keys and command routes against Windows behaviour. In the fixture
 * the zone is the frame's client and the board is the zone's child; small window and application
 * classes log what reaches them, and the tests compare the logs. Effects that travel through the
 * event loop show up after PumpEvents or PumpUntil, so expectations on them come after such a
 * call. The last two tests build windows of their own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/client_dc.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/memory_dc.h"
#include "platform/bitmap.h"
#include "platform/menu.h"
#include "platform/system_metrics.h"
#include "tests/support/gui_helpers.h"

namespace {

// The work zone's shape: wants all keys, takes one menu command.
class TZone : public TWindow {
public:
    TZone() : TWindow(nullptr, nullptr) { Responds(Responses); }
    // The answer to WM_GETDLGCODE: the window takes keys such as Tab and Enter itself instead of
    // leaving them to dialog-style navigation.
    UINT EvGetDlgCode() { return DLGC_WANTALLKEYS; }
    void EvKeyDown(unsigned vk) { Log.push_back("key " + std::to_string(vk)); }
    void CmStart() { Log.push_back("zone 50004"); }
    std::vector<std::string> Log;
    static const TResponseTable<TZone> Responses;
};

const TResponseTable<TZone> TZone::Responses{
    {WM_GETDLGCODE, &TZone::EvGetDlgCode},
    {WM_KEYDOWN, &TZone::EvKeyDown},
    OnCommand(50004, &TZone::CmStart),
};

// The board view's shape: a child with a 3-pixel raised frame.
class TBoard : public TWindow {
public:
    explicit TBoard(TWindow* parent) : TWindow(parent, nullptr)
    {
        Responds(Responses);
        // Set in the constructor, because the style has to be in place before the window is
        // created.
        Attr.Style |= WS_DLGFRAME;
    }
    void EvLButtonDown(unsigned, const TPoint& p) { Clicks.push_back(p); }
    std::vector<TPoint> Clicks;
    static const TResponseTable<TBoard> Responses;
};

const TResponseTable<TBoard> TBoard::Responses{{WM_LBUTTONDOWN, &TBoard::EvLButtonDown}};

class TTestApp : public TApplication {
public:
    TTestApp() { Responds(Responses); }
    void CmQuit() { Log.push_back("app 50007"); }
    std::vector<std::string> Log;
    static const TResponseTable<TTestApp> Responses;
};

const TResponseTable<TTestApp> TTestApp::Responses{OnCommand(50007, &TTestApp::CmQuit)};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zone = new TZone;
        BoardObject = std::make_unique<TBoard>(Zone);
        Board = BoardObject.get();
        Frame = std::make_unique<TDecoratedFrame>(nullptr, "Quorvane", Zone, true);
        Frame->EnableKBHandler();
        Game.AppendMenu(MF_STRING, 50004, "&Start");
        Game.AppendMenu(MF_SEPARATOR);
        Game.AppendMenu(MF_STRING, 50007, "&Quit");
        Bar.AppendMenu(MF_POPUP, Game, "&Game");
        Frame->SetMenu(&Bar);
        Frame->MoveWindow(20, 20, 460, 320);
        ASSERT_TRUE(Frame->Create());
        Frame->Show(SW_SHOW);
        testsupport::PumpEvents();
    }
    QAction* Item(const QString& text)
    {
        for (QAction* a : Frame->GetWidget()->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    TZone* Zone = nullptr;   // the frame's client: the frame deletes it
    std::unique_ptr<TBoard> BoardObject;  // a child is its creator's to delete
    TBoard* Board = nullptr;
    TMenu Bar, Game;
    // Declared last and so destroyed first: the frame goes, and the zone with it, while the menus
    // and the board object still exist.
    std::unique_ptr<TDecoratedFrame> Frame;
};

TEST_F(FrameTest, TheOuterSizeBecomesTheClientSizeAsOnWindows)
{
    const int columns = 7, rows = 5;
    const int frame = GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ(frame, 4);
    // With a frame of 4 and 7 columns, w is 16 + 280 + 120 = 416. The window has the fixed frame,
    // 3 on each side, so the client is 416 - 6 = 410 wide, which equals 280 + 6 + 124. In height,
    // 12 + 200 - 6 = 206 remains once caption and menu are taken off.
    const int w = 4 * frame + columns * 40 + 120;
    const int h = 3 * GetSystemMetrics(SM_CYFRAME) + rows * 40 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    Frame->MoveWindow(100, 50, w, h);
    testsupport::PumpEvents();
    TRect client;
    Zone->GetClientRect(client);
    const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME);
    EXPECT_EQ(client.Width(), w - 2 * fixed);
    EXPECT_EQ(client.Height(), h - GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYMENU) - 2 * fixed);
    // The board (40 per cell and its 3-pixel frames) and the 124-pixel panel fill it exactly.
    EXPECT_EQ(client.Width(), columns * 40 + 6 + 124);
    EXPECT_EQ(client.Height(), rows * 40 + 6);
    // The menu bar is as high as the frame says.
    auto* bar = Frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(Zone->GetWidget()->geometry().top(), GetSystemMetrics(SM_CYMENU));
    // It cannot be resized or maximized, only minimized.
    QWidget* top = Frame->GetWidget();
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(FrameTest, AFullScreenOrMaximizedStateFromTheWindowManagerIsUndoneAndTheSizeKept)
{
    QWidget* top = Frame->GetWidget();
    const QSize size = top->size();
    for (Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        top->setWindowState(state);   // as a window manager's state change arrives
        // The state is undone through the event loop and not inside setWindowState, so the test
        // pumps until it is back.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return top->windowState() == Qt::WindowNoState; })) << state;
        EXPECT_EQ(top->size(), size) << state;
    }
}

// A dialog has no minimize button, but some window managers minimize any
// dialog: modal, it would leave the game waiting with nothing on screen. The
// frame may stay minimized, and so may a dialog minimized with it.
TEST_F(FrameTest, AWindowWithoutAMinimizeButtonComesBackFromMinimizedUnlessItsOwnerIsMinimized)
{
    TDialogTemplate t;
    t.Id = 4201;
    t.Style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.W = 60;
    t.H = 30;
    RegisterDialogTemplate(t);
    TDialog dialog(Frame.get(), 4201);
    ASSERT_TRUE(dialog.Create());
    QWidget* box = dialog.GetWidget();
    box->show();
    testsupport::PumpEvents();
    QWidget* top = Frame->GetWidget();

    box->setWindowState(Qt::WindowMinimized);  // as the window manager's state change arrives
    EXPECT_TRUE(testsupport::PumpUntil([&] { return box->windowState() == Qt::WindowNoState; }));

    // The frame goes first, so its owner is already minimized when the dialog's change is handled;
    // the dialog alone would be brought back as above.
    top->setWindowState(Qt::WindowMinimized);
    box->setWindowState(Qt::WindowMinimized);
    testsupport::PumpEvents();
    EXPECT_EQ(top->windowState(), Qt::WindowMinimized);
    EXPECT_EQ(box->windowState(), Qt::WindowMinimized) << "minimized with the frame";

    top->setWindowState(Qt::WindowNoState);
    dialog.Destroy();
    // The template is registered outside the fixture and would otherwise outlast this test.
    UnregisterDialogTemplate(4201);
}

TEST_F(FrameTest, AChildWithADialogFrameHasItsClientInsideThreePixels)
{
    Board->MoveWindow(0, 0, 7 * 40 + 6, 5 * 40 + 6);
    TRect client;
    Board->GetClientRect(client);
    EXPECT_EQ(client, TRect(0, 0, 280, 200));
    TBitmap white(1, 1);
    white.Image().fill(0xffffffffu);
    TMemoryDC source;
    source.SelectObject(white);
    TClientDC dc(*Board);
    dc.BitBlt(0, 0, 1, 1, source, 0, 0, SRCCOPY);
    testsupport::PumpEvents();  // on screen once the event loop is back
    QWidget* top = Frame->GetWidget();
    // The grab is taken from the screen, so it shows what the blit and the frame really left
    // there, in coordinates of the top window.
    const QImage screen = top->screen()->grabWindow(top->winId()).toImage();
    const QPoint origin = Board->GetWidget()->mapTo(top, QPoint(0, 0));
    const QImage shown = screen.copy(origin.x(), origin.y(), 20, 20);
    EXPECT_EQ(shown.pixel(3, 3) & 0xffffffu, 0xffffffu) << "client (0, 0) is 3 pixels in";
    EXPECT_NE(shown.pixel(2, 2) & 0xffffffu, 0xffffffu) << "the frame is around it";
    EXPECT_NE(shown.pixel(4, 3) & 0xffffffu, 0xffffffu) << "only the one pixel was drawn";
    // The click goes to widget point (48, 15); less the 3-pixel frame, the handler must get client
    // point (45, 12).
    testsupport::ClickAt(Board->GetWidget(), QPoint(3 + 45, 3 + 12));
    ASSERT_EQ(Board->Clicks.size(), 1u);
    EXPECT_EQ(Board->Clicks[0], TPoint(45, 12));
}

TEST_F(FrameTest, AClientThatWantsAllKeysGetsTabAndEnterToo)
{
    Zone->SetFocus();
    testsupport::PumpUntil([&] { return TWindow::GetFocus() == Zone->GetHandle(); }, 500);
    QWidget* w = Zone->GetWidget();
    testsupport::SendScanCode(w, 23);  // Tab
    // Qt reports Shift+Tab as a key of its own, Backtab, while Windows has one code for both,
    // hence the two \"key 9\" entries.
    testsupport::SendKey(w, Qt::Key_Backtab, 23, 0, Qt::ShiftModifier);
    testsupport::SendScanCode(w, 36);  // Enter
    testsupport::SendScanCode(w, 9);   // Escape
    testsupport::SendKey(w, Qt::Key_8, 80, 0xffb8, Qt::KeypadModifier, true);
    testsupport::SendScanCode(w, 67);  // F1
    // A key that reaches the frame itself is its client's.
    testsupport::SendScanCode(Frame->GetWidget(), 38);
    // Alt with a key, and F10, are the system's: no WM_KEYDOWN.
    testsupport::SendKey(w, Qt::Key_G, 42, 'g', Qt::AltModifier);
    testsupport::SendScanCode(w, 76);
    // In order: Tab, Shift+Tab, Enter, Escape, keypad 8 (104, where the 8 of the top row would be
    // 56), F1, and the A sent to the frame. Comparing the whole log also shows that Alt+G and F10
    // added nothing.
    const std::vector<std::string> expected{"key 9", "key 9", "key 13", "key 27", "key 104", "key 112", "key 65"};
    EXPECT_EQ(Zone->Log, expected);
}

TEST_F(FrameTest, MenuCommandsReachTheClientThenTheApplication)
{
    TTestApp app;
    QAction* start = Item(QStringLiteral("&Start"));
    QAction* quit = Item(QStringLiteral("&Quit"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(quit, nullptr);
    start->trigger();
    quit->trigger();
    EXPECT_TRUE(Zone->Log.empty()) << "commands run after the menu has closed";
    testsupport::PumpEvents();
    // The zone has a handler for 50004, so that command ends there. It has none for 50007, which
    // goes on to the application; neither log holds the other's command.
    EXPECT_EQ(Zone->Log, std::vector<std::string>{"zone 50004"});
    EXPECT_EQ(app.Log, std::vector<std::string>{"app 50007"});
}

TEST_F(FrameTest, ARebuiltMenuReplacesTheOldOneAndADeletedOneGoes)
{
    auto bar = std::make_unique<TMenu>();
    auto help = std::make_unique<TMenu>();
    help->AppendMenu(MF_STRING, 50009, "Contents");
    bar->AppendMenu(MF_POPUP, *help, "Help");
    Frame->SetMenu(bar.get());
    EXPECT_EQ(Item(QStringLiteral("&Start")), nullptr);
    EXPECT_NE(Item(QStringLiteral("Contents")), nullptr);
    help->AppendMenu(MF_STRING, 50010, "Topic");
    EXPECT_NE(Item(QStringLiteral("Topic")), nullptr) << "a change shows at once";
    // Menus may be deleted in either order while attached. Deleting the popup takes its items out
    // of the bar, and deleting the bar makes the frame forget it, so GetMenu gives null and not a
    // dangling pointer.
    help.reset();
    EXPECT_EQ(Item(QStringLiteral("Contents")), nullptr);
    bar.reset();
    EXPECT_EQ(Frame->GetMenu(), nullptr);
}

TEST_F(FrameTest, LeftAndRightInAnOpenMenuMoveToTheNeighbouringMenuAndEscapeClosesIt)
{
    // These two are destroyed before the fixture's Bar and Frame, so the bar has to drop a popup
    // that is deleted while still attached.
    TMenu options, help;
    options.AppendMenu(MF_STRING, 50005, "&Options");
    help.AppendMenu(MF_STRING, 50009, "&Contents");
    Bar.AppendMenu(MF_POPUP, options, "&Options");
    Bar.AppendMenu(MF_POPUP, help, "&Help");
    auto* bar = Frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // No open popup gives an empty title, which is what the Escape step waits for.
    const auto open = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    };
    bar->setActiveAction(bar->actions().first());   // the Game menu drops down
    ASSERT_TRUE(testsupport::PumpUntil([&] { return open() == "&Game"; }));

    // X key codes: Right 114, Left 113, Escape 9.
    struct Step {
        unsigned key;
        const char* then;
    };
    // From Game, Right goes to Options and Help, Left back to Options and Game. One more Left
    // wraps round from the first menu to the last, Help, and Escape leaves none open.
    for (const Step& step : {Step{114, "&Options"}, Step{114, "&Help"}, Step{113, "&Options"}, Step{113, "&Game"},
                             Step{113, "&Help"}, Step{9, ""}}) {
        // The popup is asked for anew at each step, since the previous key closed the old one and
        // opened its neighbour.
        testsupport::SendScanCode(QApplication::activePopupWidget(), step.key);
        EXPECT_TRUE(testsupport::PumpUntil([&] { return open() == step.then; }))
            << "key " << step.key << ": " << open().toStdString() << " is open, not " << step.then;
    }
}

class TQuittingApp : public TApplication {
public:
    void InitMainWindow() override
    {
        Zone = new TZone;
        auto* frame = new TDecoratedFrame(nullptr, "Main", Zone);
        frame->Attr.W = 300;
        frame->Attr.H = 200;
        SetMainWindow(frame);
        // Once the loop runs, the frame is closed as by its system menu.
        QTimer::singleShot(10, [frame] { frame->SendMessage(WM_CLOSE); });
    }
    TZone* Zone = nullptr;
};

TEST(Application, RunEndsWhenTheMainWindowIsDestroyed)
{
    TQuittingApp app;
    // Run builds the main window through InitMainWindow and then loops until WM_CLOSE has
    // destroyed it; if that did not end the loop, the test would hang here.
    EXPECT_EQ(app.Run(), 0);
    ASSERT_NE(app.GetMainWindow(), nullptr);
    // Just the windows are gone: the frame and zone objects outlive them and can still be asked.
    EXPECT_FALSE(app.GetMainWindow()->IsWindow());
    EXPECT_FALSE(app.Zone->IsWindow());
}

TEST(FrameIcon, TheIconIsDecodedOnceTheFirstWindowIsOnScreenAndEveryWindowShowsIt)
{
    // The application's icon is shared by the whole process, so one set earlier would spoil the
    // check for null below.
    QApplication::setWindowIcon(QIcon());
    auto frame = std::make_unique<TDecoratedFrame>(nullptr, "Quorvane", new TWindow(nullptr, nullptr));
    EXPECT_FALSE(frame->SetIcon(nullptr, "IDBMP_NO_SUCH_PICTURE"));
    ASSERT_TRUE(frame->SetIcon(nullptr, "IDBMP_TWIN"));
    frame->MoveWindow(20, 20, 200, 150);
    ASSERT_TRUE(frame->Create());
    testsupport::PumpEvents();
    // Nothing is decoded while no window of the program is on screen.
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    frame->Show(SW_SHOW);
    // Exposure is what allows the decoding, which then runs from the event loop, so the test waits
    // for the first and pumps for the second.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->GetWidget()));
    testsupport::PumpEvents();
    // The picture and its 2x twin, for the window manager to choose from.
    const QList<QSize> sizes{QSize(2, 1), QSize(4, 2)};
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
    EXPECT_EQ(frame->GetWidget()->windowIcon().availableSizes(), sizes);
    // A window made afterwards shows it too.
    QWidget later;
    // A widget without an icon of its own reports the application's, so setting that one icon
    // serves windows made later as well.
    EXPECT_EQ(later.windowIcon().availableSizes(), sizes);
}

}  // namespace
