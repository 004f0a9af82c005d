#include "platform/layer_start.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

#include "platform/game_palette.h"
#include "platform/key_router.h"

namespace {

// A fallback argv for a toolkit application the layer makes itself (tests and
// tools that make no TApplication). It must live as long as the application.
int FallbackArgc = 1;
char FallbackName[] = "quorvane";
char* FallbackArgv[] = {FallbackName, nullptr};

}  // namespace

bool EnsureLayerStarted()
{
    static bool started = false;
    if (!QApplication::instance()) {
        // Nothing made the toolkit application: the layer makes one for the run.
        new QApplication(FallbackArgc, FallbackArgv);
    }
    if (!qobject_cast<QApplication*>(QApplication::instance()))
        return false;
    if (!started) {
        started = true;
        // The layer decides when the run ends (the main window's destruction),
        // not the toolkit when some window happens to be the last one shown.
        QApplication::setQuitOnLastWindowClosed(false);
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        TGamePalette::Install();
        QApplication::setFont(DefaultFont());
        TKeyRouter::Install();
    }
    return true;
}

QFont DialogFont(const char* face, int pointSize)
{
    (void)face;  // every template asks for the one classic dialog face
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("VL Gothic")});
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the layout must not change with the screen's DPI setting.
    const int points = pointSize > 0 ? pointSize : 8;
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont DefaultFont() { return DialogFont("MS Sans Serif", 8); }
