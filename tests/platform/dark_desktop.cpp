// The game's windows on a dark desktop (the suite starts the toolkit with a
// platform theme whose palette is dark, as Breeze Dark's is): every window
// keeps the game's light look, with dark text on light faces and pages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QTextBrowser>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/help_viewer.h"
#include "platform/static.h"
#include "tests/support/gui_helpers.h"

namespace {

// The theme is read when the toolkit starts, before main's folders exist: its
// settings come from a folder of the build through the system config path.
[[maybe_unused]] const bool DarkTheme =
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct") && qputenv("XDG_CONFIG_DIRS", QUORVANE_DARK_DESKTOP);

double Luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a player reads in an area: its background (the colour at its top-left
// corner) and the pixel that stands out most from it (the text's ink).
struct TInk {
    QRgb Face = 0, Ink = 0;
};

TInk InkOf(const QImage& image, const QRect& area)
{
    TInk ink;
    ink.Face = image.pixel(area.topLeft());
    ink.Ink = ink.Face;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contrast(image.pixel(x, y), ink.Face) > Contrast(ink.Ink, ink.Face))
                ink.Ink = image.pixel(x, y);
    return ink;
}

// Dark, well-contrasted text on a light background.
void ExpectDarkOnLight(const TInk& ink, const char* what)
{
    EXPECT_GT(Luminance(ink.Face), 0.7) << what << ": background " << QColor(ink.Face).name().toStdString();
    EXPECT_LT(Luminance(ink.Ink), Luminance(ink.Face)) << what << ": text " << QColor(ink.Ink).name().toStdString();
    EXPECT_GE(Contrast(ink.Ink, ink.Face), 7.0)
        << what << ": text " << QColor(ink.Ink).name().toStdString() << " on "
        << QColor(ink.Face).name().toStdString();
}

// The desktop as the toolkit found it, before the game's windows: the theme's
// dark palette, and, as desktop themes do at start-up, dark palettes of their
// own for menus, labels and text views.
class TDarkDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        Desktop = QApplication::palette();
        QPalette dark = Desktop;
        for (const char* widgetClass : {"QMenu", "QMenuBar", "QLabel", "QTextEdit", "QAbstractButton"})
            QApplication::setPalette(dark, widgetClass);
    }
    static QPalette Desktop;
};

QPalette TDarkDesktop::Desktop;

[[maybe_unused]] ::testing::Environment* const Desktop = ::testing::AddGlobalTestEnvironment(new TDarkDesktop);

// Without the theme every test here would pass for nothing.
void AssertTheDesktopIsDark()
{
    ASSERT_GT(Luminance(TDarkDesktop::Desktop.color(QPalette::WindowText).rgb()),
              Luminance(TDarkDesktop::Desktop.color(QPalette::Window).rgb()))
        << "the dark theme did not load (is qt6ct installed?)";
}

// A dialog template of the game's kind, registered under its id.
void RegisterDialog(int id, int w, int h, std::vector<TControlTemplate> controls = {})
{
    TDialogTemplate t;
    t.Id = id;
    t.Style = WS_POPUP | DS_MODALFRAME;
    t.W = w;
    t.H = h;
    t.Controls = std::move(controls);
    RegisterDialogTemplate(t);
}

}  // namespace

TEST(DarkDesktop, DialogTextsButtonsAndMenusKeepDarkTextOnTheirLightFaces)
{
    AssertTheDesktopIsDark();
    RegisterDialog(4101, 120, 50,
                   {{15040, TControlKind::Static, SS_LEFT | WS_VISIBLE, 6, 6, 100, 10, "Human players"},
                    {IDOK, TControlKind::Button, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 6, 24, 50, 14, "Apply"}});
    TDialog dialog(nullptr, 4101);
    TStatic label(&dialog, 15040);
    TButton apply(&dialog, IDOK);
    ASSERT_TRUE(dialog.Create());
    dialog.GetWidget()->show();
    testsupport::PumpEvents();

    const QImage window = dialog.GetWidget()->grab().toImage();
    const QRect text = label.GetWidget()->geometry();
    ExpectDarkOnLight(InkOf(window, text), "static text on the dialog's face");
    // Inside the button's bevel, its label on its face.
    const QRect button = apply.GetWidget()->geometry().adjusted(4, 4, -4, -4);
    ExpectDarkOnLight(InkOf(window, button), "button label");
    dialog.Destroy();
    UnregisterDialogTemplate(4101);

    // A menu, as the game's menu bar opens it.
    QMenu menu;
    menu.addAction(QStringLiteral("New game"));
    menu.addAction(QStringLiteral("High scores"));
    menu.ensurePolished();
    menu.adjustSize();
    const QImage items = menu.grab().toImage();
    ExpectDarkOnLight(InkOf(items, items.rect().adjusted(2, 2, -2, -2)), "menu items");
}

TEST(DarkDesktop, TheHelpPageKeepsItsDarkTextOnALightPage)
{
    AssertTheDesktopIsDark();
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("help_dark_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Help");
    fs::current_path(dir);
    // The help files' own style: a near-black body text, no page colour.
    std::ofstream("Help/Rules.hlp") << "<html><head><title>Rules</title><style>body { color: #222222; }</style>"
                                       "</head><body><p>Spread your lumos and claim cells.</p></body></html>\n";

    ASSERT_NE(WinHelp(nullptr, "Help\\Rules.hlp", HELP_CONTENTS, 0), 0);
    QTextBrowser* page = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Rules"))
            page = w->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    testsupport::PumpEvents();
    const QImage shown = page->viewport()->grab().toImage();
    ExpectDarkOnLight(InkOf(shown, QRect(0, 0, std::min(shown.width(), 300), std::min(shown.height(), 40))),
                      "help text");

    WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    fs::current_path(old);
    fs::remove_all(dir);
}

TEST(DarkDesktop, APaletteTheDesktopPushesIntoTheRunningGameIsTakenBack)
{
    AssertTheDesktopIsDark();
    // Any window of the layer starts it, and with it the game's colours.
    RegisterDialog(4102, 40, 20);
    TDialog dialog(nullptr, 4102);
    ASSERT_TRUE(dialog.Create());
    const QPalette game = QApplication::palette();
    ASSERT_LT(Luminance(game.color(QPalette::WindowText).rgb()), Luminance(game.color(QPalette::Window).rgb()));

    QApplication::setPalette(TDarkDesktop::Desktop);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return QApplication::palette() == game; }))
        << "window text stayed " << QApplication::palette().color(QPalette::WindowText).name().toStdString();
    EXPECT_EQ(dialog.GetWidget()->palette().color(QPalette::WindowText), game.color(QPalette::WindowText));
    dialog.Destroy();
    UnregisterDialogTemplate(4102);
}
