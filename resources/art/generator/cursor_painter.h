#pragma once

#include <QImage>

// The board's mouse pointer, 32 x 32 with transparency: a gold arrow with a dark
// outline and a soft shadow, its tip on the top-left pixel (the hot spot).
class TCursorPainter {
public:
    static constexpr int Size = 32;

    static QImage Paint();
};
