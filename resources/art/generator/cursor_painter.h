#pragma once

#include <QImage>

// The board's mouse pointer, 32 x 32 with transparency: a gold arrow with a dark
// outline and a soft shadow, its tip on the top-left pixel (the hot spot). At 2x
// the picture is 64 x 64 and the hot spot is still its top-left pixel.
class TCursorPainter {
public:
    static constexpr int Size = 32;

    static QImage Paint(int scale = 1);
};
