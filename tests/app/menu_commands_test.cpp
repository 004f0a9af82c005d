// The menu commands, sent to the main window as the menu sends them, in a
// whole running program: each dialog command runs its dialog over the main
// window, CM_STARTGAME starts a game, CM_QUIT ends the run; the help commands open the
// help viewer on the file of the language in use.

#include "app/command_ids.h"
#include "app/lumo_applic.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "dialogs/about_lumo.h"
#include "dialogs/about_team.h"
#include "dialogs/language.h"
#include "dialogs/control_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/new_game.h"
#include "dialogs/options.h"
#include "dialogs/player_key.h"
#include "dialogs/host_game.h"
#include "dialogs/join_game.h"
#include "app/net_play.h"
#include "net/net_events.h"
#include "net/net_host.h"
#include "rules/seat_plan.h"
#include "platform/memory_dc.h"
#include "platform/menu.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "board/cell_pos.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "rules/dispatcher.h"
#include "screen/seat_keys.h"
#include "screen/work_zone.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gui_helpers.h"

namespace {

// One step of a scripted run: it looks at the program and returns true when
// it has done its part.
using TStep = std::function<bool(TLumoApplic&)>;

// Stores the settings a run starts from, then drives whole program runs by scripts of steps.
// RunScript ticks through the steps inside the program's own message loop; Command, InDialog,
// WhenIdle and CloseWhenUp make steps that wait for the right moment by returning false until it
// has come.
class MenuCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InstallKey();
        // The number is stored in four bytes, lowest first, so language 1 is {1, 0, 0, 0}. The
        // splash is switched off because it would hold each start for three seconds.
        Store("Language", {1, 0, 0, 0});
        Store("Show splash", {0});
        // The texts are written but not loaded: the application reads them itself when it starts.
        WriteNumberedLanguage(1);
    }

    // before acts on the application object before it runs (a start link).
    static void RunScript(std::vector<TStep> steps, std::function<void(TLumoApplic&)> before = {})
    {
        // The application lives for one call, so a second RunScript in a test is a real restart
        // that knows only what was stored.
        TLumoApplic app;
        if (before)
            before(app);
        std::size_t next = 0;
        QTimer driver;
        // At most one step is tried per tick. A step that returns false is tried again at the next
        // tick, and next moves on only after a step has returned true, so steps never overlap or
        // change order.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (next < steps.size() && steps[next](app))
                ++next;
        });
        driver.start(10);
        // Run comes back when the program ends, which is why each script finishes with CM_QUIT.
        // The count after it catches a run that ended early, with steps still undone.
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(next, steps.size()) << "the run ended before the script did";
    }

    // Makes a step that gives the main window a menu command once the window is visible and no
    // modal dialog is up. The same test makes a command that follows a closing dialog wait until
    // that dialog is really gone.
    static TStep Command(int id)
    {
        return [id](TLumoApplic& app) {
            if (!app.Frame || !app.Frame->IsWindow() || !app.Frame->IsWindowVisible() || TDialog::GetActiveModal())
                return false;
            // Posted, so the step returns before the command is handled. A sent command could run
            // its dialog inside this step, before the driver has moved on to the step that is to
            // answer the dialog.
            app.Frame->PostMessage(WM_COMMAND, id);
            return true;
        };
    }
};

// Waits for a modal dialog of class D on top and acts on it once.
template <class D>
TStep InDialog(std::function<void(D&)> act)
{
    // The cast gives null both when no dialog is up and when the top one is of another class, so
    // either case just waits. The step does not wait for the dialog to close: two such steps in a
    // row for one class may act on the same dialog.
    return [act](TLumoApplic&) {
        auto* dialog = dynamic_cast<D*>(TDialog::GetActiveModal());
        if (!dialog)
            return false;
        act(*dialog);
        return true;
    };
}

// Waits until no dialog runs over the main window, then does what it does once.
TStep WhenIdle(std::function<void(TLumoApplic&)> act)
{
    // Waits under the same conditions as Command, but calls act directly, so whatever act does has
    // been done when the next step runs.
    return [act](TLumoApplic& app) {
        if (!app.Frame || !app.Frame->IsWindow() || !app.Frame->IsWindowVisible() || TDialog::GetActiveModal())
            return false;
        act(app);
        return true;
    };
}

// Reads the title of the first menu, which shows the language the menus were built in; without a
// menu bar or any menu it is empty.
std::string MenuBarTitle(TLumoApplic& app)
{
    auto* bar = app.Frame->GetWidget()->findChild<QMenuBar*>();
    return bar && !bar->actions().isEmpty() ? bar->actions().first()->text().toStdString() : "";
}

// Waits for a modal dialog of class D, checks it and closes it with command closeId.
template <class D>
TStep CloseWhenUp(int closeId, std::vector<std::string>& seen,
                                    std::function<void(TLumoApplic&, D&)> check = {})
{
    // The close command and the check are copied into the step, while seen is held by reference
    // and has to outlive the run.
    return [=, &seen](TLumoApplic& app) {
        auto* dialog = dynamic_cast<D*>(TDialog::GetActiveModal());
        if (!dialog)
            return false;
        seen.push_back(typeid(D).name());
        EXPECT_EQ(dialog->GetParent(), app.Frame) << typeid(D).name() << " runs over the main window";
        if (check)
            check(app, *dialog);
        // Posted after the check, so the dialog is still whole while check looks at it and closes
        // once this step has returned.
        dialog->PostMessage(WM_COMMAND, closeId);
        return true;
    };
}

// Runs the dialog commands one after another in a single program run. The order collected in seen
// proves that each command opened its own dialog, and the new game dialog comes first and again
// last to show that it can be opened a second time.
TEST_F(MenuCommandsTest, EachDialogCommandRunsItsDialogOverTheMainWindowAndStartAndQuitWork)
{
    std::vector<std::string> seen;
    // The first flag is taken while the player keys dialog is up. The other two are assigned in
    // the return statement of their steps, so those steps are repeated until the state is reached.
    bool keysDialogHeld = false;
    bool keysDialogReleased = false;
    bool gameRunning = false;
    RunScript({
        Command(CM_NEWGAME), CloseWhenUp<TNewGame>(IDCANCEL, seen),
        Command(CM_PLAYERKEYS),
        CloseWhenUp<TPlayerKey>(IDC_KEYS_CANCEL, seen,
                                [&](TLumoApplic& app, TPlayerKey& d) { keysDialogHeld = app.PlayerKeyDialog == &d; }),
        [&](TLumoApplic& app) { return keysDialogReleased = !TDialog::GetActiveModal() && !app.PlayerKeyDialog; },
        Command(CM_HIGHSCORES), CloseWhenUp<THighScores>(IDOK, seen),
        Command(CM_OPTIONS), CloseWhenUp<TOptions>(IDC_OPTIONS_CANCEL, seen),
        Command(CM_ABOUTLUMO), CloseWhenUp<TAboutLumo>(IDCANCEL, seen),
        Command(CM_ABOUTTEAM), CloseWhenUp<TAboutTeam>(IDCANCEL, seen),
        Command(CM_NEWGAME), CloseWhenUp<TNewGame>(IDCANCEL, seen),
        Command(CM_STARTGAME),
        [&](TLumoApplic& app) { return gameRunning = app.WorkZone->Dispatcher->Running == 1; },
        Command(CM_QUIT),
    });
    EXPECT_EQ(seen, (std::vector<std::string>{typeid(TNewGame).name(), typeid(TPlayerKey).name(),
                                              typeid(THighScores).name(), typeid(TOptions).name(),
                                              typeid(TAboutLumo).name(), typeid(TAboutTeam).name(),
                                              typeid(TNewGame).name()}));
    EXPECT_TRUE(keysDialogHeld) << "PlayerKeyDialog holds the player keys dialog while it runs";
    EXPECT_TRUE(keysDialogReleased) << "and is null again once it closed";
    EXPECT_TRUE(gameRunning) << "CM_STARTGAME starts a game";
}

TEST_F(MenuCommandsTest, HelpCommandsOpenTheHelpFileOfTheLanguageInUseAtItsContentsAndAtContextOne)
{
    // The test's folder is the current directory, so the copy lands in its Help folder, where the
    // expected paths below point.
    std::filesystem::copy(QUORVANE_HELP_DIR, "Help");
    struct Case { int language; const char* file; };
    for (auto c : {Case{1, "Quorvane help.hlp"}, Case{2, "Aide sur Quorvane.hlp"},
                   Case{3, "Quorvane no nihongoban help.hlp"}}) {
        // Both the setting and the numbered texts have to be in place before RunScript, as each
        // pass of this loop is a separate start in another language.
        Store("Language", {BYTE(c.language), 0, 0, 0});
        WriteNumberedLanguage(c.language);
        std::string contentsFile, contentsAnchor, topicFile, topicAnchor;
        RunScript({
            Command(CM_HELPCONTENTS),
            [&](TLumoApplic&) {
                // Read anew at every tick until the viewer is shown, so the values kept are those
                // of the tick that ends the wait.
                contentsFile = THelpViewer::Instance().CurrentFile();
                contentsAnchor = THelpViewer::Instance().CurrentAnchor();
                return THelpViewer::Instance().IsShown();
            },
            Command(CM_HELPTOPIC),
            // The command goes through two posted messages; a busy machine may
            // run the next step in between, so wait (at most 2 s) for the topic.
            [&, ticks = 0](TLumoApplic&) mutable {
                topicFile = THelpViewer::Instance().CurrentFile();
                topicAnchor = THelpViewer::Instance().CurrentAnchor();
                // After 200 ticks without a topic the step still returns true. The script then
                // reaches CM_QUIT, and the missing anchor is reported by the comparison below
                // instead of keeping the run alive. The counter lasts from tick to tick because
                // the stored step itself is called, not a copy.
                return !topicAnchor.empty() || ++ticks > 200;
            },
            Command(CM_QUIT),
        });
        // The viewer is one instance shared by all runs. It is closed here so that a window from
        // this language cannot satisfy the IsShown wait of the next.
        THelpViewer::Instance().Close();
        const std::string expected = (Dir / "Help" / c.file).string();
        EXPECT_EQ(contentsFile, expected) << c.language;
        EXPECT_EQ(contentsAnchor, "") << c.language;
        EXPECT_EQ(topicFile, expected) << c.language;
        EXPECT_EQ(topicAnchor, "context-1") << c.language;
    }
}

// Changes the language in a first run and looks at the menus and the help both in that run and in
// a second one. The first look must still give language 1, the second French.
TEST_F(MenuCommandsTest, ALanguageChosenInTheOptionsShowsOnlyAtTheNextStartInTheMenusAndTheHelp)
{
    std::filesystem::copy(QUORVANE_HELP_DIR, "Help");
    // Language 1 has the numbered texts and language 2 the real French ones, so a menu title tells
    // which was loaded: "text 13" or "&Jeu".
    std::filesystem::copy_file(std::filesystem::path(QUORVANE_LANG_DIR) / "data002.mai", "data002.mai");
    // Makes a step that waits for the viewer and leaves the name of its file in the caller's
    // string, which is held by reference until the run is over.
    const auto helpFile = [](std::string& file) {
        return [&file](TLumoApplic&) {
            file = THelpViewer::Instance().CurrentFile();
            return THelpViewer::Instance().IsShown();
        };
    };
    std::string menuBefore, helpBefore, menuAfter, helpAfter;
    // The language dialog opens on top of the options dialog. While it is up the active dialog is
    // not a TOptions, so the step that presses OK waits until the language has been chosen and its
    // dialog has closed.
    RunScript({
        Command(CM_OPTIONS),
        InDialog<TOptions>([](TOptions& d) { d.PostMessage(WM_COMMAND, IDC_OPTIONS_LANGUAGE); }),
        InDialog<TLanguage>([](TLanguage& d) { d.PostMessage(WM_COMMAND, IDC_LANGUAGE_FRENCH); }),
        InDialog<TOptions>([](TOptions& d) { d.PostMessage(WM_COMMAND, IDC_OPTIONS_OK); }),
        WhenIdle([&](TLumoApplic& app) { menuBefore = MenuBarTitle(app); }),
        Command(CM_HELPCONTENTS), helpFile(helpBefore),
        Command(CM_QUIT),
    });
    THelpViewer::Instance().Close();
    // Language 2 in four bytes, lowest first: the choice is stored although this run went on in
    // language 1.
    EXPECT_EQ(Query("Language"), (std::vector<BYTE>{2, 0, 0, 0}));
    RunScript({
        WhenIdle([&](TLumoApplic& app) { menuAfter = MenuBarTitle(app); }),
        Command(CM_HELPCONTENTS), helpFile(helpAfter),
        Command(CM_QUIT),
    });
    THelpViewer::Instance().Close();
    EXPECT_EQ(menuBefore, "text 13") << "the menus stay in the language of this run";
    EXPECT_EQ(helpBefore, (Dir / "Help" / "Quorvane help.hlp").string());
    EXPECT_EQ(menuAfter, "&Jeu");
    EXPECT_EQ(helpAfter, (Dir / "Help" / "Aide sur Quorvane.hlp").string());
}

TEST_F(MenuCommandsTest, ShowSplashUncheckedInTheOptionsMeansNoSplashAtTheNextStart)
{
    // Overrides the 0 stored by SetUp, so that the first start does show its splash.
    Store("Show splash", {1});
    // Times a whole run, from before the application is made until it has been destroyed again.
    const auto timed = [this](std::vector<TStep> steps) {
        const auto start = std::chrono::steady_clock::now();
        RunScript(std::move(steps));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The dialog steps add to this time, which does no harm to a lower limit. The second run has
    // nothing but the quit command, so its upper limit measures little more than the start itself.
    const double withSplash = timed({
        Command(CM_OPTIONS),
        InDialog<TOptions>([](TOptions& d) {
            // The click goes 6 pixels from the left edge at half height, where the box is drawn,
            // not on the label beside it.
            QWidget* box = d.SplashBox->GetWidget();
            testsupport::ClickAt(box, QPoint(6, box->height() / 2));   // on the box itself
        }),
        InDialog<TOptions>([](TOptions& d) {
            EXPECT_EQ(d.SplashBox->GetCheck(), UINT(BF_UNCHECKED));
            d.PostMessage(WM_COMMAND, IDC_OPTIONS_OK);
        }),
        Command(CM_QUIT),
    });
    // Checked before the second start, so a wrong time there cannot be put down to a setting that
    // was never stored.
    EXPECT_EQ(Query("Show splash"), std::vector<BYTE>{0});
    const double withoutSplash = timed({Command(CM_QUIT)});
    EXPECT_GE(withSplash, 3.0) << "the splash of the first start holds it for 3 seconds";
    EXPECT_LT(withoutSplash, 3.0) << "no splash at the next start";
}

// Gives the first person new keys in the dialog, tries an old and a new key in the same run, then
// starts again and compares the whole key table with the defaults.
TEST_F(MenuCommandsTest, AKeyRedefinedInThePlayerKeysDialogActsAtOnceAndTheDefaultsAreBackAfterARestart)
{
    // X key codes: the new row of the first person is E F C A V (up, right,
    // down, left, choose); its old left key is Q.
    constexpr unsigned E = 26, F = 41, C = 54, A = 38, V = 55, Q = 24;
    int columnAtStart = 0, columnAfterOldKey = 0, columnAfterNewKey = 0;
    const auto cursorColumn = [](TLumoApplic& app) {
        const TLumoCell* cell = app.WorkZone->GameArea->CursorCell;
        // Cells are 40 pixels wide and columns count from 1, so a cell at 240 is in column 240 /
        // 40 + 1 = 7. That leaves 0 free to mean that there is no cursor yet, which the wait after
        // the start relies on.
        return cell ? cell->Pos->Left / 40 + 1 : 0;
    };
    const auto press = [](unsigned key) {
        return [key](TLumoApplic& app) {
            testsupport::SendScanCode(app.WorkZone->GetWidget(), key);
            return true;
        };
    };
    std::vector<TStep> steps = {
        WhenIdle([](TLumoApplic& app) {
            // Two persons, as the new game dialog would set them: seat 1 moves first.
            app.WorkZone->GameArea->HumanPlayers = 2;
            // With no computer seat, no computer move can come between the key presses.
            app.WorkZone->GameArea->ComputerPlayers = 0;
            app.WorkZone->Dispatcher->ResetPanel();
            app.Frame->PostMessage(WM_COMMAND, CM_STARTGAME);
        }),
        [&](TLumoApplic& app) { return (columnAtStart = cursorColumn(app)) != 0; },
        Command(CM_PLAYERKEYS),
        InDialog<TPlayerKey>([](TPlayerKey& d) {
            // The click on the first row comes before the five keys, which are then sent to the
            // capture box and not to the row.
            QWidget* row = d.RowButtons[0]->GetWidget();
            testsupport::ClickAt(row, row->rect().center());
        }),
    };
    // One step per key, in the order the row is filled: up, right, down, left, choose. A is fourth
    // and so becomes the left key.
    for (unsigned key : {E, F, C, A, V})
        steps.push_back(InDialog<TPlayerKey>([key](TPlayerKey& d) { testsupport::SendScanCode(d.CaptureBox->GetWidget(), key); }));
    steps.push_back(InDialog<TPlayerKey>([](TPlayerKey& d) { d.PostMessage(WM_COMMAND, IDC_KEYS_OK); }));
    // The wait for the dialog to close is made here, because the key steps that follow do not look
    // for one.
    steps.push_back(WhenIdle([](TLumoApplic& app) { app.WorkZone->SetFocus(); }));
    // A key is handled as it is sent: the cursor has moved, or not, right after.
    steps.push_back(press(Q));
    // The old key is tried before the new one, so each effect can be told apart: the column stays
    // 7 after Q and becomes 6 after A. If Q still worked, the first reading would already be 6.
    steps.push_back([&](TLumoApplic& app) { columnAfterOldKey = cursorColumn(app); return true; });
    steps.push_back(press(A));
    steps.push_back([&](TLumoApplic& app) { columnAfterNewKey = cursorColumn(app); return true; });
    steps.push_back(Command(CM_QUIT));
    RunScript(steps);
    EXPECT_EQ(columnAtStart, 7) << "the first person's cursor starts in the top right corner";
    EXPECT_EQ(columnAfterOldKey, 7) << "the old left key does nothing any more";
    EXPECT_EQ(columnAfterNewKey, 6) << "the new left key moves the cursor at once";

    bool defaults = false;
    RunScript({
        WhenIdle([&](TLumoApplic& app) {
            // Takes the table of four seats with five keys each as one row of 20 values, so a
            // change at any seat would be found.
            defaults = std::equal(&app.WorkZone->PlayerKeys[0][0], &app.WorkZone->PlayerKeys[0][0] + 4 * 5,
                                  &DefaultSeatKeys[0][0]);
        }),
        Command(CM_QUIT),
    });
    EXPECT_TRUE(defaults) << "the keys of a run are not stored";
}

// The panel's pixels of a seat's bar (24 x 6 under its gauge on the 5-row board).
std::vector<COLORREF> SeatBar(TLumoApplic& app, int seat)
{
    // Collects the 144 pixels row by row, with seats counted from 1. For seat 2 that is x from 33
    // to 56 and y from 185 to 190. The pixels come from the panel's back buffer, so nothing has to
    // be visible on the screen.
    std::vector<COLORREF> pixels;
    for (int y = 5 * 40 - 15; y < 5 * 40 - 9; ++y)
        for (int x = 29 * (seat - 1) + 4; x < 29 * (seat - 1) + 28; ++x)
            pixels.push_back(app.WorkZone->Dispatcher->BackBuffer->GetPixel(x, y));
    return pixels;
}

bool Grayed(TLumoApplic& app, UINT id)
{
    // Looks the item up by its command. An id that is not in the menu fails the test, as a plain
    // false would read as an item on offer.
    for (const TMenu::TItem& item : app.WorkZone->GameMenu->Items())
        if (item.Id == id)
            return item.Flags & MF_GRAYED;
    ADD_FAILURE() << "no menu item " << id;
    return false;
}

// Makes a step that sends a network event to the program as a session would. It is sent, not
// posted, so it has been handled before the next step looks.
TStep NetEvent(WPARAM event, LPARAM detail)
{
    return WhenIdle([=](TLumoApplic& app) { app.NetPlay()->SendMessage(UM_NETEVENT, event, detail); });
}

// Hosting for real, on any free port; the guest's comings and goings are told
// to the program as its host session tells them.
TEST_F(MenuCommandsTest, AGuestSeatShowsTheWaitingLookUntilItsGuestIsThereAndWhileItsGuestIsAway)
{
    // Hosts a game, then compares the bar of the guest's seat in four states: free, guest there,
    // guest away, guest back. Free must equal away, and there must equal back.
    int remote = 0, seat = 0;
    std::vector<COLORREF> free, here, away, back;
    std::string caption, captionBack;
    // Like InDialog, but hands over the application as well. NetEvent would not do here: the host
    // dialog stays up during the wait for guests, and NetEvent waits until no dialog is up.
    const auto inHostDialog = [](std::function<void(TLumoApplic&, THostGame&)> act) {
        return [act](TLumoApplic& app) {
            auto* dialog = dynamic_cast<THostGame*>(TDialog::GetActiveModal());
            if (!dialog)
                return false;
            act(app, *dialog);
            return true;
        };
    };
    RunScript({
        Command(CM_HOSTGAME),
        inHostDialog([](TLumoApplic&, THostGame& d) {
            // Port 0 leaves the choice of a free port to the system, so the test does not depend
            // on a fixed one.
            d.PortEdit->SetText("0");
            d.PostMessage(WM_COMMAND, IDOK);
        }),
        inHostDialog([&](TLumoApplic& app, THostGame&) {
            // A failure here leaves only this function; the script still goes on to cancel and
            // quit. The mask then stays 0, and the assertion after the run stops the test.
            ASSERT_EQ(app.NetPlay()->Role(), TNetPlay::Hosting);
            remote = app.NetPlay()->HostSession->RemoteMask();
            // The lowest bit of the mask is seat 1 and the next one seat 2.
            seat = remote == 0b0001 ? 1 : 2;
            free = SeatBar(app, seat);
            // The events are sent, so the bar and the caption already show each new state when
            // they are read right after.
            app.NetPlay()->SendMessage(UM_NETEVENT, NetGuestJoined, remote);
            here = SeatBar(app, seat);
            app.NetPlay()->SendMessage(UM_NETEVENT, NetGuestWaiting, remote);
            away = SeatBar(app, seat);
            caption = app.Frame->GetWindowTextString();
            app.NetPlay()->SendMessage(UM_NETEVENT, NetGuestBack, remote);
            back = SeatBar(app, seat);
            captionBack = app.Frame->GetWindowTextString();
        }),
        inHostDialog([](TLumoApplic&, THostGame& d) { d.PostMessage(WM_COMMAND, IDCANCEL); }),
        Command(CM_QUIT),
    });
    ASSERT_TRUE(remote == 0b0001 || remote == 0b0010) << "one seat of two is played elsewhere: " << remote;
    EXPECT_NE(free, here) << "a free seat does not look awaited";
    EXPECT_EQ(away, free) << "a seat whose guest is away does not look awaited";
    EXPECT_EQ(back, here) << "the bar is not as it was once the guest is back";
    // Entry 50 is the name of seat 1, and entry 42 follows the name directly: for seat 2 the
    // caption must contain "text 51text 42".
    const std::string who = "text " + std::to_string(50 + seat - 1) + "text 42";
    EXPECT_NE(caption.find(who), std::string::npos) << caption;
    EXPECT_EQ(captionBack.find("text 42"), std::string::npos) << captionBack;
    EXPECT_TRUE(testsupport::MessageBoxes().empty()) << "a wait is no fault to click away";
}

// Puts the program into the guest's role by an event, tries both ways to start a game, lets the
// host's game start and then takes the host away.
TEST_F(MenuCommandsTest, AGuestStartsNoGameOfItsOwnAndIsToldWhenTheHostHasGone)
{
    bool leaveOffered = false, hostOffered = true, leaveAfter = true;
    bool runningAfterStart = true;
    std::string waiting, playing;
    RunScript({
        NetEvent(NetJoined, 0b0001),
        WhenIdle([&](TLumoApplic& app) {
            leaveOffered = !Grayed(app, CM_LEAVEGAME);
            hostOffered = !Grayed(app, CM_HOSTGAME);
            waiting = app.Frame->GetWindowTextString();
        }),
        Command(CM_STARTGAME),
        // The panel's Start button, on the panel's own pixels (its centre).
        WhenIdle([&](TLumoApplic& app) { app.WorkZone->Dispatcher->EvLButtonDown(MK_LBUTTON, TPoint(60, 30)); }),
        WhenIdle([&](TLumoApplic& app) { runningAfterStart = app.WorkZone->Dispatcher->Running == 1; }),
        // The host's start, as the guest session applies it.
        WhenIdle([&](TLumoApplic& app) {
            // Starts the game at the dispatcher itself, past the menu command and the panel button
            // that were refused above. Index 1 is the second seat.
            TSeatPlan plan;
            plan.SeatCount = 2;
            plan.Kinds[1] = TSeatKind::Remote;
            app.WorkZone->Dispatcher->StartGame(plan);
            playing = app.Frame->GetWindowTextString();
        }),
        NetEvent(NetHostGone, 0),
        WhenIdle([&](TLumoApplic& app) {
            // The role, the menu and the caption must all be back to those of a local program, so
            // the player can go on without a restart.
            leaveAfter = !Grayed(app, CM_LEAVEGAME);
            EXPECT_EQ(app.NetPlay()->Role(), TNetPlay::Local);
            EXPECT_EQ(app.Frame->GetWindowTextString(), "text 1");
        }),
        Command(CM_QUIT),
    });
    EXPECT_TRUE(leaveOffered);
    EXPECT_FALSE(hostOffered) << "a joined machine cannot host at the same time";
    EXPECT_FALSE(runningAfterStart) << "the guest started a game of its own";
    EXPECT_NE(waiting.find("text 45"), std::string::npos) << "a joined guest is not told it waits for the host: " << waiting;
    // The three escaped bytes are an en dash in UTF-8. Comparing the whole caption also shows that
    // the waiting text, entry 45, is gone.
    EXPECT_EQ(playing, "text 1 \xE2\x80\x93 text 30") << "the wait is still shown once the host's game runs";
    EXPECT_FALSE(leaveAfter) << "nothing is left to leave once the host has gone";
    const auto& boxes = testsupport::MessageBoxes();
    // Asserted because the boxes are indexed below. They come in the order of the script: the
    // menu's refusal, the panel's refusal, then the loss of the host.
    ASSERT_EQ(boxes.size(), 3u) << "the menu's Start and the panel's each tell why nothing starts";
    EXPECT_EQ(boxes[0].Text, "text 43");
    EXPECT_EQ(boxes[1].Text, "text 43");
    EXPECT_EQ(boxes[2].Text, "text 33");
    for (const auto& box : boxes)
        EXPECT_EQ(box.Caption, "text 30");
}

TEST_F(MenuCommandsTest, AStartLinkOpensTheJoinDialogWithTheLinkInItsField)
{
    const std::string link = "quorvane://192.0.2.7:41250/00112233445566778899aabbccddeeff";
    std::string shown;
    // No command comes first: the dialog has to open by itself from the start link. It is
    // cancelled, so nothing is joined.
    const std::vector<TStep> steps = {
        InDialog<TJoinGame>([&](TJoinGame& d) {
            shown = d.LinkEdit->GetWindowTextString();
            d.PostMessage(WM_COMMAND, IDCANCEL);
        }),
        Command(CM_QUIT),
    };
    // The link has to be set before Run, which is what the second argument is for; a step would
    // come too late.
    RunScript(steps, [&](TLumoApplic& app) { app.StartLink = link; });
    EXPECT_EQ(shown, link);
}

}  // namespace
