/*
 * Answers metric queries by trying an override table first, then values measured through the
 * toolkit, then fixed pixel numbers. The override map is one static shared by the lookup and the
 * two functions that change it, so an override stays in force until the table is cleared.
 */
#include "platform/system_metrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include <map>

#include "platform/layer_start.h"
#include "platform/win_styles.h"

namespace {

std::map<int, int>& Overrides()
{
    static std::map<int, int> overrides;
    return overrides;
}

// The height of the frame's menu bar: what the toolkit's bar needs for the
// menu font, which the frame then gives it exactly.
int MenuBarHeight()
{
    static int height = 0;
    if (height == 0) {
        // QMenuBar is a widget and needs a QApplication, not just a core or GUI application. The
        // 20 returned here is not stored in height, so a later call can still measure the real
        // bar.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return 20;
        QMenuBar bar;
        bar.setNativeMenuBar(false);
        bar.setFont(DefaultFont());
        bar.addMenu(QStringLiteral("Mg"));
        height = std::max(18, bar.sizeHint().height());
    }
    return height;
}

QSize ScreenSize()
{
    if (QGuiApplication::instance())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->geometry().size();
    return QSize(1024, 768);
}

}  // namespace

int GetSystemMetrics(int index)
{
    // Checked before the switch, so an override also works for an index that would otherwise give
    // 0.
    if (const auto it = Overrides().find(index); it != Overrides().end())
        return it->second;
    switch (index) {
    case SM_CXSCREEN:
        return ScreenSize().width();
    case SM_CYSCREEN:
        return ScreenSize().height();
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
        return 3;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CYCAPTION:
        return 19;
    case SM_CYMENU:
        return MenuBarHeight();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    default:
        return 0;
    }
}

void OverrideSystemMetric(int index, int value) { Overrides()[index] = value; }

void ClearSystemMetricOverrides() { Overrides().clear(); }
