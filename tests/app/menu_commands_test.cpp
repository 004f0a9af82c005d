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

// Each test stores its settings first and then runs the program from start to end, once or several
// times. What one run leaves for the next shows through the stored settings, which Query reads
// back.
class MenuCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InstallKey();
        Store("Language", {1, 0, 0, 0});
        // The splash holds a start for 3 seconds, so it is off here; the splash test turns it on
        // for itself.
        Store("Show splash", {0});
        WriteNumberedLanguage(1);
    }

    // Runs the program with a 10 ms timer that tries the current step at each tick and moves on
    // once it returns true. The timer also ticks in the event loop of a modal dialog, which is how
    // a step can reach a dialog while the command that opened it is still running. There is no
    // time limit, so a script has to finish with a step that ends the run, such as
    // Command(CM_QUIT).
    static void RunScript(std::vector<TStep> steps)
    {
        TLumoApplic app;
        std::size_t next = 0;
        // Declared after app and next, so it is destroyed before them and cannot call the lambda
        // when they are gone.
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (next < steps.size() && steps[next](app))
                ++next;
        });
        driver.start(10);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(next, steps.size()) << "the run ended before the script did";
    }

    static TStep Command(int id)
    {
        return [id](TLumoApplic& app) {
            // Ticks can come before the main window is up or while the previous dialog is still
            // closing; the step then waits for a later tick.
            if (!app.Frame || !app.Frame->IsWindow() || !app.Frame->IsWindowVisible() || TDialog::GetActiveModal())
                return false;
            // Posted rather than sent: a sent dialog command would return only after its dialog
            // had closed, and closing it is the job of the next step.
            app.Frame->PostMessage(WM_COMMAND, id);
            return true;
        };
    }
};

// Waits for a modal dialog of class D on top and acts on it once.
template <class D>
TStep InDialog(std::function<void(D&)> act)
{
    // With no dialog up, the cast of a null pointer gives null, and with another dialog on top it
    // fails, so the step waits in both cases. This lets a script name the same dialog again after
    // one that opens over it.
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
    return [act](TLumoApplic& app) {
        if (!app.Frame || !app.Frame->IsWindow() || !app.Frame->IsWindowVisible() || TDialog::GetActiveModal())
            return false;
        act(app);
        return true;
    };
}

// The title of the first menu tells which language file the menus were built from. It is empty
// when there is no menu bar or no menu in it.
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
    // The id and the check are copied because the step runs long after this function has returned;
    // seen is held by reference and must outlive the run.
    return [=, &seen](TLumoApplic& app) {
        auto* dialog = dynamic_cast<D*>(TDialog::GetActiveModal());
        if (!dialog)
            return false;
        seen.push_back(typeid(D).name());
        EXPECT_EQ(dialog->GetParent(), app.Frame) << typeid(D).name() << " runs over the main window";
        if (check)
            check(app, *dialog);
        // The dialog is still up when this step returns. The Command step that follows waits until
        // it has gone.
        dialog->PostMessage(WM_COMMAND, closeId);
        return true;
    };
}

TEST_F(MenuCommandsTest, EachDialogCommandRunsItsDialogOverTheMainWindowAndStartAndQuitWork)
{
    std::vector<std::string> seen;
    bool keysDialogHeld = false;
    bool keysDialogReleased = false;
    bool gameRunning = false;
    // The two steps that return an assignment wait and record at once: they are tried again until
    // the condition holds, so the run gets past them only with the flag set to true.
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
    // Comparing the whole list checks the order too, and that each dialog came up once for its
    // command. TNewGame stands at both ends because CM_NEWGAME is sent twice.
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
    std::filesystem::copy(QUORVANE_HELP_DIR, "Help");
    struct Case { int language; const char* file; };
    for (auto c : {Case{1, "Quorvane help.hlp"}, Case{2, "Aide sur Quorvane.hlp"},
                   Case{3, "Quorvane no nihongoban help.hlp"}}) {
        // The setting is four bytes with the language number in the first, so language 2 is stored
        // as 2, 0, 0, 0.
        Store("Language", {BYTE(c.language), 0, 0, 0});
        WriteNumberedLanguage(c.language);
        std::string contentsFile, contentsAnchor, topicFile, topicAnchor;
        RunScript({
            Command(CM_HELPCONTENTS),
            [&](TLumoApplic&) {
                // File and anchor are copied at every tick until the viewer is shown, so they hold
                // the state at that moment, before the topic command changes it.
                contentsFile = THelpViewer::Instance().CurrentFile();
                contentsAnchor = THelpViewer::Instance().CurrentAnchor();
                return THelpViewer::Instance().IsShown();
            },
            Command(CM_HELPTOPIC),
            // The command goes through two posted messages; a busy machine may
            // run the next step in between, so wait (at most 2 s) for the topic.
            [&, ticks = 0](TLumoApplic&) mutable {
                // The contents page has an empty anchor, so a non-empty one means the topic has
                // arrived. After 200 ticks of 10 ms the step gives up and returns true, so the
                // script still reaches CM_QUIT and the anchor check fails instead of the run
                // hanging.
                topicFile = THelpViewer::Instance().CurrentFile();
                topicAnchor = THelpViewer::Instance().CurrentAnchor();
                return !topicAnchor.empty() || ++ticks > 200;
            },
            Command(CM_QUIT),
        });
        // The viewer outlives the run. Left open, it would already count as shown in the next
        // round, and the first step there could record the file of the previous language.
        THelpViewer::Instance().Close();
        const std::string expected = (Dir / "Help" / c.file).string();
        EXPECT_EQ(contentsFile, expected) << c.language;
        EXPECT_EQ(contentsAnchor, "") << c.language;
        EXPECT_EQ(topicFile, expected) << c.language;
        EXPECT_EQ(topicAnchor, "context-1") << c.language;
    }
}

TEST_F(MenuCommandsTest, ALanguageChosenInTheOptionsShowsOnlyAtTheNextStartInTheMenusAndTheHelp)
{
    std::filesystem::copy(QUORVANE_HELP_DIR, "Help");
    // The second run needs the real French file: the fixture wrote numbered texts for language 1
    // only, and a title like "&Jeu" can come only from real texts.
    std::filesystem::copy_file(std::filesystem::path(QUORVANE_LANG_DIR) / "data002.mai", "data002.mai");
    const auto helpFile = [](std::string& file) {
        return [&file](TLumoApplic&) {
            file = THelpViewer::Instance().CurrentFile();
            return THelpViewer::Instance().IsShown();
        };
    };
    std::string menuBefore, helpBefore, menuAfter, helpAfter;
    // The language dialog opens over the options, so the second options step cannot act before the
    // language dialog has closed. Menu and help are then read in the same run, after the new
    // language was accepted.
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
    // The choice is already stored at this point, although the first run went on in language 1.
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
    Store("Show splash", {1});
    // Times the whole run, from building the program to the end of Run, so any splash at the start
    // is included.
    const auto timed = [this](std::vector<TStep> steps) {
        const auto start = std::chrono::steady_clock::now();
        RunScript(std::move(steps));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double withSplash = timed({
        Command(CM_OPTIONS),
        InDialog<TOptions>([](TOptions& d) {
            // A real mouse click, 6 pixels from the left edge and halfway down, so the box is
            // changed the way a player changes it.
            QWidget* box = d.SplashBox->GetWidget();
            testsupport::ClickAt(box, QPoint(6, box->height() / 2));   // on the box itself
        }),
        InDialog<TOptions>([](TOptions& d) {
            EXPECT_EQ(d.SplashBox->GetCheck(), UINT(BF_UNCHECKED));
            d.PostMessage(WM_COMMAND, IDC_OPTIONS_OK);
        }),
        Command(CM_QUIT),
    });
    EXPECT_EQ(Query("Show splash"), std::vector<BYTE>{0});
    const double withoutSplash = timed({Command(CM_QUIT)});
    EXPECT_GE(withSplash, 3.0) << "the splash of the first start holds it for 3 seconds";
    EXPECT_LT(withoutSplash, 3.0) << "no splash at the next start";
}

TEST_F(MenuCommandsTest, AKeyRedefinedInThePlayerKeysDialogActsAtOnceAndTheDefaultsAreBackAfterARestart)
{
    // X key codes: the new row of the first person is E F C A V (up, right,
    // down, left, choose); its old left key is Q.
    constexpr unsigned E = 26, F = 41, C = 54, A = 38, V = 55, Q = 24;
    int columnAtStart = 0, columnAfterOldKey = 0, columnAfterNewKey = 0;
    const auto cursorColumn = [](TLumoApplic& app) {
        // Cells are 40 units wide and columns count from 1, so Left 240 gives 240 / 40 + 1 = 7.
        // Zero means there is no cursor yet, and the script waits on that value for the game to
        // start.
        const TLumoCell* cell = app.WorkZone->GameArea->CursorCell;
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
            app.WorkZone->GameArea->ComputerPlayers = 0;
            app.WorkZone->Dispatcher->ResetPanel();
            app.Frame->PostMessage(WM_COMMAND, CM_STARTGAME);
        }),
        [&](TLumoApplic& app) { return (columnAtStart = cursorColumn(app)) != 0; },
        Command(CM_PLAYERKEYS),
        InDialog<TPlayerKey>([](TPlayerKey& d) {
            // Clicking the button of the first row starts the entry of that person's keys; the
            // capture box then takes them one at a time.
            QWidget* row = d.RowButtons[0]->GetWidget();
            testsupport::ClickAt(row, row->rect().center());
        }),
    };
    // The keys go in the order up, right, down, left, choose, so A, the fourth, becomes the new
    // left key. Each lambda copies its key because it runs only after this loop has ended.
    for (unsigned key : {E, F, C, A, V})
        steps.push_back(InDialog<TPlayerKey>([key](TPlayerKey& d) { testsupport::SendScanCode(d.CaptureBox->GetWidget(), key); }));
    steps.push_back(InDialog<TPlayerKey>([](TPlayerKey& d) { d.PostMessage(WM_COMMAND, IDC_KEYS_OK); }));
    steps.push_back(WhenIdle([](TLumoApplic& app) { app.WorkZone->SetFocus(); }));
    // A key is handled as it is sent: the cursor has moved, or not, right after.
    steps.push_back(press(Q));
    // The old key is tried first, from column 7. If it still moved the cursor, this would read 6
    // and the press of A after it would give 5, so both checks would fail.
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
            // Compares the keys of all four seats, five each, as one flat run of 20 values. This
            // is a new program object in a second run, so a redefined key could be here only if it
            // had been stored.
            defaults = std::equal(&app.WorkZone->PlayerKeys[0][0], &app.WorkZone->PlayerKeys[0][0] + 4 * 5,
                                  &DefaultSeatKeys[0][0]);
        }),
        Command(CM_QUIT),
    });
    EXPECT_TRUE(defaults) << "the keys of a run are not stored";
}

}  // namespace
