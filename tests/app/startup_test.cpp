// Start-up. Its ends are seen from outside: the real program is run in a
// folder of its own with the offscreen platform, its message boxes logged
// instead of shown (QUORVANE_MESSAGE_LOG), and its exit code and files looked
// at afterwards. The missing-key end comes after the language dialog, which
// only a driver inside the process can answer: that case runs the application
// object in a child process of the suite (a death test) and watches it end.
// Whole start-ups that reach the main window run inside the suite.

#include <gtest/gtest.h>

#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/command_ids.h"
#include "app/high_score_table.h"
#include "app/lumo_applic.h"
#include "dialogs/control_ids.h"
#include "dialogs/language.h"
#include "platform/decorated_frame.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "tests/app/app_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_helpers.h"

namespace {

const char* const MissingFiles =
    "Quorvane critical error\n"
    "Files are missing. Please re-install the game...\n"
    "Des fichiers sont manquant. Veuillez ré-installer le jeu...\n"
    "ファイルがなくなりました。もう一度インストールしてください...\n"
    "\n\n";

struct TRun {
    bool Ended = false;  // false: still running when stopped (or after 20 s), then killed
    int ExitCode = -1;
    std::string Log;
};

class StartupTest : public AppFixture {
protected:
    // Runs the game in Dir until it ends, or until stopWhen holds (then it is
    // killed); every message box goes to a log instead of the screen.
    TRun RunGame(const std::function<bool()>& stopWhen = {}) const
    {
        const std::string log = (Dir / "messages.log").string();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("QUORVANE_MESSAGE_LOG", log.c_str(), 1);
            // What the toolkit says about the offscreen platform goes to a file.
            if (std::FILE* output = std::fopen("output.txt", "w")) {
                dup2(fileno(output), 1);
                dup2(fileno(output), 2);
            }
            execl(QUORVANE_EXECUTABLE, QUORVANE_EXECUTABLE, static_cast<char*>(nullptr));
            _exit(127);
        }
        TRun run;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                run.Ended = true;
                run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (stopWhen && stopWhen())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!run.Ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        std::ifstream in(log, std::ios::binary);
        run.Log.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    static void CopyLanguageFile(int language)
    {
        const std::string name = TextTable::FileName(language);
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_LANG_DIR) / name, name);
    }
};

TEST_F(StartupTest, MissingLanguageFileEndsTheGameWithTheThreeLanguageMessageAndExitCodeZero)
{
    InstallKey();
    Store("Language", {2, 0, 0, 0});
    CopyLanguageFile(1);
    CopyLanguageFile(3);

    const TRun run = RunGame();
    ASSERT_TRUE(run.Ended) << "the game went on without its language file";
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Log, MissingFiles);
    EXPECT_FALSE(std::filesystem::exists("data001.dau")) << "start-up ended before the high-score file";
}

TEST_F(StartupTest, MissingKeyAfterTheLanguageDialogEndsWithTheChosenLanguagesMessageAndExitCodeZero)
{
    // The child process: no key, a numbered French file, and a driver that
    // presses the French button as soon as the language dialog is up.
    const auto firstStartWithoutKey = [this] {
        WriteNumberedLanguage(2);
        SetMessageBoxHook([](const TMessageBoxCall& call) {
            std::fprintf(stderr, "[box caption=%s text=%s]\n", call.Caption.c_str(), call.Text.c_str());
            return IDOK;
        });
        TLumoApplic app;
        testsupport::WhenModal([](TDialog& dialog) {
            if (dynamic_cast<TLanguage*>(&dialog))
                dialog.PostMessage(WM_COMMAND, IDC_LANGUAGE_FRENCH);
        });
        app.Run();
        std::fprintf(stderr, "[the main window was shown]\n");
        std::_Exit(3);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(firstStartWithoutKey(), ::testing::ExitedWithCode(0),
                "\\[box caption=text 29 text=text 48\ntext 49\\]\n$");
}

TEST_F(StartupTest, GameStartsToItsMainWindowWhenEverythingIsInstalled)
{
    InstallKey();
    Store("Language", {1, 0, 0, 0});
    Store("Show splash", {0});
    CopyLanguageFile(1);

    // The high-score file is made at the end of start-up, right before the
    // main window shows; a second later the game must still be running.
    std::optional<std::chrono::steady_clock::time_point> made;
    const TRun run = RunGame([&] {
        if (!made && std::filesystem::exists("data001.dau"))
            made = std::chrono::steady_clock::now();
        return made && std::chrono::steady_clock::now() - *made > std::chrono::seconds(1);
    });
    EXPECT_FALSE(run.Ended) << "exit code " << run.ExitCode << ", messages: " << run.Log;
    EXPECT_EQ(run.Log, "");
    ASSERT_TRUE(made) << "no high-score file was made";
    EXPECT_EQ(std::filesystem::file_size("data001.dau"), 230u);
}

// A whole start-up inside the suite: the driver answers the language dialog
// with the button given (0: the Escape key), and once the main window shows,
// notes its caption and ends the run through the quit command of the menu.
struct TStartUp {
    bool LanguageDialogShown = false;
    std::string Caption;
    int Language = 0;  // the language of the run, once the main window shows
    double Seconds = 0;
};

TStartUp StartInProcess(int languageButton)
{
    TStartUp seen;
    TLumoApplic app;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<TLanguage*>(TDialog::GetActiveModal())) {
            if (!seen.LanguageDialogShown && languageButton)
                dialog->PostMessage(WM_COMMAND, languageButton);
            else if (!seen.LanguageDialogShown)
                testsupport::SendScanCode(dialog->GetWidget(), 9);
            seen.LanguageDialogShown = true;
        } else if (app.Frame && app.Frame->IsWindow() && app.Frame->IsWindowVisible() && seen.Caption.empty()) {
            seen.Caption = app.Frame->GetWindowTextString();
            seen.Language = app.Language;
            app.Frame->PostMessage(WM_COMMAND, CM_QUIT);
        }
    });
    driver.start(20);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app.Run(), 0);
    seen.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seen;
}

TEST_F(StartupTest, FirstStartStoresTheChosenLanguageAndShowSplashOnBeforeReadingTheSettings)
{
    InstallKey();
    Store("Show splash", {0});
    WriteNumberedLanguage(2);

    const TStartUp seen = StartInProcess(IDC_LANGUAGE_FRENCH);
    EXPECT_TRUE(seen.LanguageDialogShown);
    EXPECT_EQ(seen.Caption, "text 1") << "the French file's caption, set with the menu";
    EXPECT_GE(seen.Seconds, 3.0) << "the stored 0 was overwritten, so the splash showed";
    EXPECT_EQ(Query("Language"), (std::vector<BYTE>{2, 0, 0, 0}));
    EXPECT_EQ(Query("Show splash"), std::vector<BYTE>{1});
    EXPECT_EQ(Query("Play sounds"), std::nullopt);
    EXPECT_EQ(Query("Show cells"), std::nullopt);
    EXPECT_EQ(Query("Magnet mouse"), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size("data001.dau"), 230u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StartupTest, EscapeInTheFirstStartLanguageDialogRunsInEnglishAndStoresNoLanguage)
{
    InstallKey();
    Store("Show splash", {0});
    WriteNumberedLanguage(1);   // only English: any other language would end the start-up

    const TStartUp first = StartInProcess(0);
    EXPECT_TRUE(first.LanguageDialogShown);
    EXPECT_EQ(first.Caption, "text 1");
    EXPECT_EQ(Query("Language"), (std::vector<BYTE>{0, 0, 0, 0})) << "no choice is what is stored";
    EXPECT_EQ(Query("Show splash"), std::vector<BYTE>{1});
    EXPECT_TRUE(Boxes().empty());

    // A stored 0 is a language already settled: English, and the dialog is not asked again.
    const TStartUp next = StartInProcess(IDC_LANGUAGE_FRENCH);
    EXPECT_FALSE(next.LanguageDialogShown);
    EXPECT_EQ(next.Caption, "text 1");
}

TEST_F(StartupTest, FirstStartWhoseChoiceCannotBeStoredRunsInItChangesNothingAndAsksAgain)
{
    // "Show splash" is stored as 0: were anything of the first start's group
    // written, the splash would show and the file would change.
    const std::string splashOff = "\"Show splash\"=hex:00\n; ";
    const std::string overBound = splashOff + std::string(1 << 20, 'x') + "\n";
    const std::string atBound = splashOff + std::string((1 << 20) - splashOff.size() - 12, 'x') + "\n";
    struct TCase {
        const char* Why;
        std::string Contents;
        std::function<void(testsupport::TFileFaults&)> Fault;
    };
    const TCase cases[] = {
        {"a file larger than the game writes", overBound, [](testsupport::TFileFaults&) {}},
        {"a file a few bytes under the bound", atBound, [](testsupport::TFileFaults&) {}},
        {"a full disk", splashOff + "\n", [](testsupport::TFileFaults& faults) { faults.FailWrite(ENOSPC); }},
        {"a folder that cannot be written", splashOff + "\n",
         [](testsupport::TFileFaults& faults) { faults.FailCreate(".Quorvane.conf.", EACCES); }},
    };
    WriteNumberedLanguage(1);
    WriteNumberedLanguage(2);
    // A message box here would be the settings-key message, after which the
    // start-up ends the process with exit code 0: that must fail the test,
    // not end it as if it passed.
    SetMessageBoxHook([](const TMessageBoxCall& call) -> int {
        std::fprintf(stderr, "unexpected message box: %s\n", call.Text.c_str());
        std::abort();
    });
    for (const TCase& c : cases) {
        InstallKey();
        std::ofstream(KeyFile(), std::ios::binary) << c.Contents;
        for (int start = 0; start < 2; ++start) {
            testsupport::TFileFaults faults;
            c.Fault(faults);
            const TStartUp seen = StartInProcess(IDC_LANGUAGE_FRENCH);
            EXPECT_TRUE(seen.LanguageDialogShown) << c.Why << ", start " << start;
            EXPECT_EQ(seen.Language, 2) << c.Why << ": the run is in the language chosen";
            EXPECT_EQ(seen.Caption, "text 1") << c.Why;
            EXPECT_LT(seen.Seconds, 3.0) << c.Why << ": no splash, as stored";
        }
        std::ifstream in(KeyFile(), std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.Contents) << c.Why;
        std::filesystem::remove(TLumoApplic::HighScoreFile);
    }
    testsupport::RecordMessageBoxes();
}

TEST_F(StartupTest, StoredLanguageOutsideOneToThreeStartsInEnglishWithoutTheDialogOrTheSplash)
{
    for (BYTE stored : {BYTE(7), BYTE(0)}) {
        InstallKey();
        Store("Language", {stored, 0, 0, 0});
        Store("Show splash", {0});
        WriteNumberedLanguage(1);

        const TStartUp seen = StartInProcess(IDC_LANGUAGE_JAPANESE);
        EXPECT_FALSE(seen.LanguageDialogShown) << int(stored);
        EXPECT_EQ(seen.Caption, "text 1") << int(stored);
        EXPECT_LT(seen.Seconds, 3.0) << int(stored) << ": no splash pause";
        EXPECT_EQ(Query("Language"), (std::vector<BYTE>{stored, 0, 0, 0})) << "nothing is written";
    }
}

TEST_F(StartupTest, PlayedTableThatCannotBeReadAtStartUpIsKeptNotReplacedByTheDefault)
{
    HighScoreTable played = HighScoreTable::Default();
    played.Insert(0, HighScoreRecord::Make("Mine", 3, 100, 9000));
    const std::string bytes = played.Bytes();
    // Reading fails as an I/O error or another user's file would make it; or
    // the table is a link to a disk that is not mounted.
    const std::vector<std::function<void(testsupport::TFileFaults&)>> conditions = {
        [&](testsupport::TFileFaults& faults) {
            ASSERT_TRUE(played.Write(TLumoApplic::HighScoreFile));
            faults.FailOpen(TLumoApplic::HighScoreFile, EIO, true);
        },
        [&](testsupport::TFileFaults&) {
            std::filesystem::create_symlink(Dir / "away" / "data001.dau", TLumoApplic::HighScoreFile);
        },
    };
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        InstallKey();
        Store("Language", {1, 0, 0, 0});
        Store("Show splash", {0});
        WriteNumberedLanguage(1);
        std::filesystem::remove(TLumoApplic::HighScoreFile);
        {
            testsupport::TFileFaults faults;
            conditions[c](faults);
            const TStartUp seen = StartInProcess(IDC_LANGUAGE_JAPANESE);
            EXPECT_EQ(seen.Caption, "text 1") << c << ": the game started";
        }
        EXPECT_TRUE(Boxes().empty()) << c;
        if (c == 0) {
            std::ifstream in(TLumoApplic::HighScoreFile, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "the ten results are kept";
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(TLumoApplic::HighScoreFile)) << "the link is kept";
            EXPECT_FALSE(std::filesystem::exists(Dir / "away")) << "nothing is made through it";
        }
    }
}

}  // namespace
