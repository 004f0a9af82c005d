#pragma once

#include <QImage>

// The game's name picture, 299 x 60: "Quorvane" beside four lumos in the seat
// colours, on a deep gradient; 598 x 120 at 2x.
class TLogoPainter {
public:
    static constexpr int Width = 299;
    static constexpr int Height = 60;

    static QImage Paint(int scale = 1);
};
