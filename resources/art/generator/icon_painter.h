#pragma once

#include <QImage>

// The game's icon with transparency: a rounded slate tile with four lumos, one
// per seat. The main window's icon is 64 x 64 (128 x 128 at 2x); the desktop's
// icon theme gets it drawn anew at each of its sizes, not scaled from one
// picture, and up to 32 pixels without the details that would only blur.
class TIconPainter {
public:
    static constexpr int Size = 64;

    static QImage Paint(int scale = 1);
    // The icon at pixels x pixels, for the icon theme.
    static QImage PaintAt(int pixels);

private:
    // Draws the design in its 64 x 64 coordinates, scaled to fill the image
    // whatever its size; the image keeps its device-pixel ratio.
    static QImage Draw(QImage image);
};
