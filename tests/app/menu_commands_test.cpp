// The menu commands, sent to the main window as the menu sends them, in a
// whole running program: each dialog command runs its dialog over the main
// window, CM_STARTGAME starts a game, CM_QUIT ends the run; the help commands open the
// help viewer on the file of the language in use.

#include "app/command_ids.h"
#include "app/lumo_applic.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "dialogs/about_lumo.h"
#include "dialogs/about_team.h"
#include "dialogs/control_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/new_game.h"
#include "dialogs/options.h"
#include "dialogs/player_key.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/app/app_fixture.h"

namespace {

// One step of a scripted run: it looks at the program and returns true when
// it has done its part.
using TStep = std::function<bool(TLumoApplic&)>;

class MenuCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InstallKey();
        Store("Language", {1, 0, 0, 0});
        Store("Show splash", {0});
        WriteNumberedLanguage(1);
    }

    static void RunScript(std::vector<TStep> steps)
    {
        TLumoApplic app;
        std::size_t next = 0;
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
            if (!app.Frame || !app.Frame->IsWindow() || !app.Frame->IsWindowVisible() || TDialog::GetActiveModal())
                return false;
            app.Frame->PostMessage(WM_COMMAND, id);
            return true;
        };
    }
};

// Waits for a modal dialog of class D, checks it and closes it with command closeId.
template <class D>
TStep CloseWhenUp(int closeId, std::vector<std::string>& seen,
                                    std::function<void(TLumoApplic&, D&)> check = {})
{
    return [=, &seen](TLumoApplic& app) {
        auto* dialog = dynamic_cast<D*>(TDialog::GetActiveModal());
        if (!dialog)
            return false;
        seen.push_back(typeid(D).name());
        EXPECT_EQ(dialog->GetParent(), app.Frame) << typeid(D).name() << " runs over the main window";
        if (check)
            check(app, *dialog);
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
    std::filesystem::copy(QUORVANE_HELP_DIR, "Help");
    struct Case { int language; const char* file; };
    for (auto c : {Case{1, "Quorvane help.hlp"}, Case{2, "Aide sur Quorvane.hlp"},
                   Case{3, "Quorvane no nihongoban help.hlp"}}) {
        Store("Language", {BYTE(c.language), 0, 0, 0});
        WriteNumberedLanguage(c.language);
        std::string contentsFile, contentsAnchor, topicFile, topicAnchor;
        RunScript({
            Command(CM_HELPCONTENTS),
            [&](TLumoApplic&) {
                contentsFile = THelpViewer::Instance().CurrentFile();
                contentsAnchor = THelpViewer::Instance().CurrentAnchor();
                return THelpViewer::Instance().IsShown();
            },
            Command(CM_HELPTOPIC),
            [&](TLumoApplic&) {
                topicFile = THelpViewer::Instance().CurrentFile();
                topicAnchor = THelpViewer::Instance().CurrentAnchor();
                return true;
            },
            Command(CM_QUIT),
        });
        THelpViewer::Instance().Close();
        const std::string expected = (Dir / "Help" / c.file).string();
        EXPECT_EQ(contentsFile, expected) << c.language;
        EXPECT_EQ(contentsAnchor, "") << c.language;
        EXPECT_EQ(topicFile, expected) << c.language;
        EXPECT_EQ(topicAnchor, "context-1") << c.language;
    }
}

}  // namespace
