/*
 * Drives the help viewer through WinHelp with backslashed paths and real files on disk, then reads
 * back through THelpViewer::Instance() what it shows: title, file, anchor, scroll offset, text and
 * message. Instance() hands out one viewer, so the tests in a process share it, and the fixture
 * quits it after each test. Paths given to WinHelp are relative, so the fixture must make its own
 * folder the current directory before the first call. The tests cover opening by command, links
 * and history, files that cannot be shown, UTF-8 text and the keys that close the window.
 */
#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/help_page.h"

namespace {

namespace fs = std::filesystem;

// A help folder like the game's, in a fresh current directory: a main file
// long enough that its topics lie below the first screen, and a second file
// that it links to.
class HelpViewerTest : public ::testing::Test {
protected:
    // Builds the help folder anew for each test. The steps depend on their order: the old
    // directory is noted before it is left, and the current directory is changed before Write is
    // called with relative names.
    void SetUp() override
    {
        OldDir = fs::current_path();
        // Process id and test name together keep tests that run at the same time in separate
        // folders.
        Dir = fs::temp_directory_path() /
              ("svc_help_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder under the same name; its files would mix
        // with the new ones.
        fs::remove_all(Dir);
        fs::create_directories(Dir / "Help");
        fs::current_path(Dir);

        // Sixty paragraphs stand before each anchor, so reaching one takes real scrolling and a
        // ScrollOffset above 0 proves that the jump happened.
        std::string filler;
        for (int i = 0; i < 60; ++i)
            filler += "<p>Paragraph " + std::to_string(i) + " of the rules.</p>\n";
        // The two topics carry their anchors in different forms, context-1 as a named link and
        // context-2 as the id of the heading itself, so both forms are exercised. The link to the
        // second file writes its blanks as %20, as a URL must.
        Write("Help/Quorvane help.hlp",
              "<html><head><meta charset=\"utf-8\"><title>Quorvane help</title></head><body>\n"
              "<h1>Contents</h1><p><a href=\"#context-1\">Playing</a> "
              "<a href=\"Keys%20and%20mouse.hlp#context-4\">Keys</a></p>\n" +
                  filler + "<h2><a name=\"context-1\"></a>Playing a game</h2>\n" + filler +
                  "<h2 id=\"context-2\">Scores</h2>\n" + filler + "</body></html>\n");
        Write("Help/Keys and mouse.hlp",
              "<html><head><title>Keys and mouse</title></head><body><h1>Keys</h1>\n" + filler +
                  "<h2><a name=\"context-4\"></a>Choosing a cell</h2>" + filler + "</body></html>\n");
        // This file declares no charset, unlike the main one, so its text comes out right only if
        // the reader takes UTF-8 by default.
        Write("Help/Quorvane no nihongoban help.hlp",
              "<html><head><title>\xe3\x83\x98\xe3\x83\xab\xe3\x83\x97</title></head>"
              "<body><p>R\xc3\xa8gles du jeu</p></body></html>\n");
    }

    // Quits the viewer first, while its files still exist, then leaves the folder before removing
    // it, so that the process does not stay in a deleted directory.
    void TearDown() override
    {
        WinHelp(nullptr, nullptr, HELP_QUIT, 0);
        fs::current_path(OldDir);
        fs::remove_all(Dir);
    }

    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // when the next line runs. Binary mode keeps the bytes as given.
    static void Write(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

    fs::path OldDir, Dir;
};

TEST_F(HelpViewerTest, ContentsOpensTheStartOfTheFileTitledFromIt)
{
    // The second round finds the viewer already open, so it also shows that a repeated command
    // leaves the same page at its start.
    for (unsigned command : {HELP_FINDER, HELP_CONTENTS}) {
        EXPECT_EQ(WinHelp(nullptr, "Help\\Quorvane help.hlp", command, 0), 1);
        THelpViewer& viewer = THelpViewer::Instance();
        EXPECT_TRUE(viewer.IsShown());
        EXPECT_EQ(viewer.Title(), "Quorvane help");
        EXPECT_EQ(fs::path(viewer.CurrentFile()), Dir / "Help" / "Quorvane help.hlp");
        EXPECT_EQ(viewer.CurrentAnchor(), "");
        EXPECT_EQ(viewer.ScrollOffset(), 0);
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the text starts with "Contents".
        EXPECT_EQ(viewer.PageText().rfind("Contents", 0), 0u) << viewer.PageText().substr(0, 40);
        EXPECT_EQ(viewer.Message(), "");
    }
}

TEST_F(HelpViewerTest, ContextNumberOpensItsAnchorAndContentsGoesBackToTheTop)
{
    THelpViewer& viewer = THelpViewer::Instance();
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTEXT, 1);
    EXPECT_EQ(viewer.CurrentAnchor(), "context-1");
    // Kept for the comparison below: context-2 comes after context-1 in the file with more filler
    // between them, so its offset must be larger.
    int first = viewer.ScrollOffset();
    EXPECT_GT(first, 0);

    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTEXT, 2);
    EXPECT_EQ(viewer.CurrentAnchor(), "context-2");
    EXPECT_GT(viewer.ScrollOffset(), first);

    viewer.Contents();
    EXPECT_EQ(viewer.CurrentAnchor(), "");
    EXPECT_EQ(viewer.ScrollOffset(), 0);

    // A context the file does not have shows its start.
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTEXT, 2);
    // The call before this one scrolled down to context-2, so an offset of 0 here means that the
    // page really went back to its start.
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTEXT, 99);
    EXPECT_EQ(viewer.ScrollOffset(), 0);
    EXPECT_EQ(viewer.Message(), "");
}

TEST_F(HelpViewerTest, LinksFollowAnchorsAndOtherFilesAndBackAndForwardRetrace)
{
    THelpViewer& viewer = THelpViewer::Instance();
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTENTS, 0);
    viewer.FollowLink("#context-1");
    EXPECT_EQ(viewer.CurrentAnchor(), "context-1");
    EXPECT_GT(viewer.ScrollOffset(), 0);

    // The link is relative to the page that holds it, and its %20 must be decoded to find the file
    // whose name has blanks.
    viewer.FollowLink("Keys%20and%20mouse.hlp#context-4");
    EXPECT_EQ(fs::path(viewer.CurrentFile()), Dir / "Help" / "Keys and mouse.hlp");
    EXPECT_EQ(viewer.CurrentAnchor(), "context-4");
    EXPECT_EQ(viewer.Title(), "Keys and mouse");

    viewer.Back();
    EXPECT_EQ(viewer.Title(), "Quorvane help");
    EXPECT_EQ(viewer.CurrentAnchor(), "context-1");
    viewer.Forward();
    EXPECT_EQ(viewer.Title(), "Keys and mouse");

    // Contents is the start of the file last opened through the help command.
    viewer.Contents();
    // The page on show was reached by a link, not by WinHelp, so Contents leaves that file instead
    // of going to its top.
    EXPECT_EQ(viewer.Title(), "Quorvane help");
    EXPECT_EQ(viewer.ScrollOffset(), 0);
}

TEST_F(HelpViewerTest, MissingFileIsReportedInTheViewer)
{
    THelpViewer& viewer = THelpViewer::Instance();
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTEXT, 1);
    // The result is 1 although the file is missing: the command was carried out, and the error
    // appears as a page in the viewer, not as a failed call.
    EXPECT_EQ(WinHelp(nullptr, "Help\\Aide sur Quorvane.hlp", HELP_CONTEXT, 1), 1);
    EXPECT_TRUE(viewer.IsShown());
    EXPECT_NE(viewer.Message().find("Help/Aide sur Quorvane.hlp"), std::string::npos) << viewer.Message();
    EXPECT_NE(viewer.PageText().find("cannot be found"), std::string::npos) << viewer.PageText();
    // An error page has no current file, yet it takes a place in the history, which is why one
    // Back below leaves it.
    EXPECT_EQ(viewer.CurrentFile(), "");

    // A link to a file that is not there says so too, and Back returns to the page.
    viewer.Back();
    EXPECT_EQ(viewer.Title(), "Quorvane help");
    viewer.FollowLink("Nowhere.hlp");
    EXPECT_NE(viewer.Message().find("Nowhere.hlp"), std::string::npos) << viewer.Message();
    viewer.Back();
    EXPECT_EQ(viewer.Message(), "");
    EXPECT_EQ(viewer.CurrentAnchor(), "context-1");

    // Once the file is there, the same command shows it.
    fs::copy_file("Help/Quorvane help.hlp", "Help/Aide sur Quorvane.hlp");
    // The earlier failure must not be remembered: the file is looked up again and the old message
    // cleared.
    WinHelp(nullptr, "Help\\Aide sur Quorvane.hlp", HELP_CONTENTS, 0);
    EXPECT_EQ(viewer.Message(), "");
    EXPECT_EQ(viewer.Title(), "Quorvane help");
}

TEST_F(HelpViewerTest, PipeOrFolderInPlaceOfAHelpFileIsReportedAndNeverRead)
{
    THelpViewer& viewer = THelpViewer::Instance();
    // Opening a pipe that has no writer would normally block, so a viewer that tried to read this
    // one would hang the test.
    ASSERT_EQ(::mkfifo("Help/Aide sur Quorvane.hlp", 0600), 0);
    fs::create_directory("Help/Quorvane no nihongoban help.hlp.d");
    // A relative link target is resolved from the folder of the link, here Help, so it needs no
    // "Help/" in front.
    fs::create_symlink("Quorvane no nihongoban help.hlp.d", "Help/Folder.hlp");
    for (const char* file : {"Help\\Aide sur Quorvane.hlp", "Help\\Folder.hlp"}) {
        WinHelp(nullptr, file, HELP_CONTENTS, 0);
        EXPECT_NE(viewer.PageText().find("cannot be found"), std::string::npos) << file;
        EXPECT_EQ(viewer.CurrentFile(), "") << file;
    }
}

TEST_F(HelpViewerTest, FileLargerThanTheBoundIsReportedAtOnceLikeAMissingOne)
{
    // Laid out, a file of that size would hold the game for minutes.
    const std::string start = "<html><body><p>Too long</p>";
    // The opening markup counts towards the size, so the file is exactly one byte over
    // MaxFileSize, the smallest size that must be refused.
    Write("Help/Aide sur Quorvane.hlp", start + std::string(THelpPage::MaxFileSize + 1 - start.size(), 'x'));
    THelpViewer& viewer = THelpViewer::Instance();
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTENTS, 0);
    WinHelp(nullptr, "Help\\Aide sur Quorvane.hlp", HELP_CONTEXT, 1);
    EXPECT_NE(viewer.Message().find("Help/Aide sur Quorvane.hlp\u201D cannot be found"), std::string::npos)
        << viewer.Message();
    EXPECT_EQ(viewer.CurrentFile(), "");
    viewer.Back();
    EXPECT_EQ(viewer.Title(), "Quorvane help");
}

TEST_F(HelpViewerTest, BackAndForwardRetraceTheLatestHundredPages)
{
    std::string anchors = "<html><head><title>Many</title></head><body>\n";
    for (int i = 1; i <= 150; ++i)
        anchors += "<h2 id=\"a-" + std::to_string(i) + "\">Topic " + std::to_string(i) + "</h2><p>Text</p>\n";
    Write("Help/Many.hlp", anchors + "</body></html>\n");
    THelpViewer& viewer = THelpViewer::Instance();
    WinHelp(nullptr, "Help\\Many.hlp", HELP_CONTENTS, 0);
    for (int i = 1; i <= 150; ++i)
        viewer.FollowLink("#a-" + std::to_string(i));
    EXPECT_FALSE(viewer.CanGoForward());

    // 151 pages were shown: the start and the first 50 topics are forgotten.
    int steps = 0;
    // The limit of 200 lies above the 151 pages shown, so it ends the loop only if Back fails to
    // use up the history.
    while (viewer.CanGoBack() && steps < 200) {
        viewer.Back();
        ++steps;
    }
    // A history of n pages allows n - 1 steps back. With 100 kept out of 151, the oldest is a-51,
    // 99 steps before a-150.
    EXPECT_EQ(steps, int(THelpViewer::HistoryLength) - 1);
    EXPECT_EQ(viewer.CurrentAnchor(), "a-51");
    for (int i = 0; i < steps; ++i)
        viewer.Forward();
    EXPECT_EQ(viewer.CurrentAnchor(), "a-150");
    EXPECT_FALSE(viewer.CanGoForward());

    // A new page after going back drops the pages ahead, as in a web browser.
    viewer.Back();
    // Back has just gone from a-150 to a-149; this page takes the place of a-150, so the next Back
    // lands on a-149.
    viewer.FollowLink("#a-7");
    EXPECT_FALSE(viewer.CanGoForward());
    viewer.Back();
    EXPECT_EQ(viewer.CurrentAnchor(), "a-149");
}

TEST_F(HelpViewerTest, HelpFilesAreReadAsUtf8)
{
    WinHelp(nullptr, "Help\\Quorvane no nihongoban help.hlp", HELP_CONTENTS, 0);
    THelpViewer& viewer = THelpViewer::Instance();
    EXPECT_EQ(viewer.Title(), "\xe3\x83\x98\xe3\x83\xab\xe3\x83\x97");
    EXPECT_NE(viewer.PageText().find("R\xc3\xa8gles du jeu"), std::string::npos);
}

TEST_F(HelpViewerTest, QuitClosesTheViewerAndUnknownCommandsAreRefused)
{
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTENTS, 0);
    EXPECT_EQ(WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_QUIT, 0), 1);
    EXPECT_FALSE(THelpViewer::Instance().IsShown());
    // A refused call returns 0 and must not bring the closed viewer back, which the last check
    // confirms for the unknown command and the null file name alike.
    EXPECT_EQ(WinHelp(nullptr, "Help\\Quorvane help.hlp", 0x0105, 0), 0);
    EXPECT_EQ(WinHelp(nullptr, nullptr, HELP_CONTENTS, 0), 0);
    EXPECT_FALSE(THelpViewer::Instance().IsShown());
}

// The page of the viewer's window, where its keys go.
QWidget* ShownPage()
{
    // Takes the first visible top-level window that holds a text browser. The result is null when
    // there is none or when it does not become active within two seconds, so callers must check it
    // before sending keys.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (auto* page = window->findChild<QTextBrowser*>()) {
                // As when the player has it in front: the window manager activates it.
                if (!QTest::qWaitForWindowActive(window, 2000))
                    return nullptr;
                return page;
            }
    return nullptr;
}

TEST_F(HelpViewerTest, EscapeAndTheCloseKeyCloseTheViewer)
{
    struct Case { const char* Name; int Key; Qt::KeyboardModifiers Modifiers; };
    // The viewer is opened again in each round, since the key before it has closed it.
    for (const Case& c : {Case{"Escape", Qt::Key_Escape, Qt::NoModifier}, Case{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
        WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTENTS, 0);
        QWidget* page = ShownPage();
        ASSERT_NE(page, nullptr) << c.Name;
        QTest::keyClick(page, Qt::Key(c.Key), c.Modifiers);
        EXPECT_FALSE(THelpViewer::Instance().IsShown()) << c.Name;
    }
    // Other keys leave it open: the page scrolls with them.
    WinHelp(nullptr, "Help\\Quorvane help.hlp", HELP_CONTENTS, 0);
    ASSERT_NE(ShownPage(), nullptr);
    // The page starts at offset 0, so any offset above that comes from this key.
    QTest::keyClick(ShownPage(), Qt::Key_PageDown);
    EXPECT_TRUE(THelpViewer::Instance().IsShown());
    EXPECT_GT(THelpViewer::Instance().ScrollOffset(), 0);
}

}  // namespace
