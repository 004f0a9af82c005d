// The help viewer on a screen of twice the density (the suite sets
// QT_SCALE_FACTOR=2): the offscreen screen holds half its device pixels in
// logical ones, less than the viewer's usual size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/help_viewer.h"

namespace {

[[maybe_unused]] const bool TwiceTheDensity = qputenv("QT_SCALE_FACTOR", "2");

QWidget* ViewerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Rules"))
            return w;
    return nullptr;
}

}  // namespace

TEST(HelpViewerAt2x, TheViewerOpensWhollyOnTheScreensAvailableAreaAndComesBackOntoIt)
{
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("help_2x_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Help");
    fs::current_path(dir);
    std::ofstream("Help/Rules.hlp") << "<html><head><title>Rules</title></head><body><p>Rules.</p></body></html>\n";

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(area.height(), 560);
    ASSERT_NE(WinHelp(nullptr, "Help\\Rules.hlp", HELP_CONTENTS, 0), 0);
    QWidget* viewer = ViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(area.contains(viewer->frameGeometry()));
    EXPECT_EQ(viewer->frameGeometry().size(), area.size()) << "its usual 640 x 560 bounded by the area";

    // Closed, moved out of the screen and opened again: back on it, whole.
    THelpViewer::Instance().Close();
    viewer->move(area.right() - 50, area.bottom() - 20);
    ASSERT_NE(WinHelp(nullptr, "Help\\Rules.hlp", HELP_CONTENTS, 0), 0);
    EXPECT_TRUE(area.contains(viewer->frameGeometry())) << viewer->frameGeometry().x();

    WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    fs::current_path(old);
    fs::remove_all(dir);
}
