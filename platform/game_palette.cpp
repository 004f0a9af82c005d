#include "platform/game_palette.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

namespace {

void Apply()
{
    const QPalette colours = TGamePalette::Colours();
    // Setting the application's palette drops every palette a theme set for
    // a class of widgets, and a palette that names every colour is kept whole
    // when the theme changes under it.
    if (QApplication::palette() != colours)
        QApplication::setPalette(colours);
    // Tool tips have a palette of their own, which a theme change resets.
    if (QToolTip::palette() != colours)
        QToolTip::setPalette(colours);
}

}  // namespace

QPalette TGamePalette::Colours()
{
    // The style's own palette is the one the game's faces were matched with:
    // what every window shows on a desktop without a theme.
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette colours;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.setBrush(group, QPalette::ColorRole(role), standard.brush(group, QPalette::ColorRole(role)));
    return colours;
}

void TGamePalette::Install()
{
    static TGamePalette* watcher = nullptr;
    if (!watcher) {
        watcher = new TGamePalette;
        watcher->setParent(QApplication::instance());
        QApplication::instance()->installEventFilter(watcher);
    }
    Apply();
}

bool TGamePalette::eventFilter(QObject* watched, QEvent* event)
{
    // A desktop may push its palette into the running game, and a theme change
    // resets the tool tips' one: ours comes back once that change is done.
    const bool palette = event->type() == QEvent::ApplicationPaletteChange && watched == QApplication::instance();
    const bool theme = event->type() == QEvent::ThemeChange && watched->isWindowType();
    if (palette || theme)
        QTimer::singleShot(0, this, &Apply);
    return false;
}
