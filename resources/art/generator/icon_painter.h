#pragma once

#include <QImage>

// The main window's icon, 64 x 64 with transparency: a rounded slate tile with
// four lumos, one per seat; 128 x 128 at 2x.
class TIconPainter {
public:
    static constexpr int Size = 64;

    static QImage Paint(int scale = 1);
};
