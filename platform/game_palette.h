#pragma once

// The game keeps one light look in every window, whatever palette the
// desktop's theme hands the toolkit. Dialog faces, their bevels, the slider
// and the pictures in the dialogs are drawn in fixed light colours beside the
// board's art; under a dark theme the texts took the theme's near-white and
// vanished on them, and the help page turned dark under its dark text.
// Internal to platform/.

#include <QObject>
#include <QPalette>

class TGamePalette : public QObject {
public:
    // The palette of a desktop without a theme, every role of every group set,
    // so that no colour of a theme can show through.
    static QPalette Colours();

    // Makes it the palette of the application, which also drops the palettes a
    // theme gives classes of widgets of its own (labels, menus, text views),
    // and of tool tips; and puts it back when a desktop replaces it or its
    // theme changes while the game runs. Once, when the layer starts.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
