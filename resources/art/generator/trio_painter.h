#pragma once

#include <QImage>

// The about box's picture, 151 x 200: three friendly lumos, green and purple
// side by side with gold perched on top, smiling at the player.
class TTrioPainter {
public:
    static constexpr int Width = 151;
    static constexpr int Height = 200;

    // True-colour picture at scale 1 or 2; the caller reduces the 1x picture to
    // 256 colours.
    static QImage Paint(int scale = 1);
};
