#include "platform/pixel_ratio.h"

#include <QGuiApplication>

int ScreenPixelRatio()
{
    // The application's ratio is the highest of its screens: on a desk with a
    // 2x and a 1x screen the game is drawn at 2x and the toolkit halves it where
    // it must, which looks better than the other way round.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    return qGuiApp->devicePixelRatio() > 1.5 ? 2 : 1;
}
