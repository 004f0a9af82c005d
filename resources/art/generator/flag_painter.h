#pragma once

#include <QImage>

// The three flags of the language dialog, 50 x 30 each: the Union flag, the
// French tricolour and the Hinomaru, each inside a thin dark frame (the white
// Hinomaru would vanish on a light dialog without one).
class TFlagPainter {
public:
    static constexpr int Width = 50;
    static constexpr int Height = 30;

    // At scale 2 the same flags with twice the pixels (100 x 60).
    static QImage England(int scale = 1);
    static QImage France(int scale = 1);
    static QImage Nihon(int scale = 1);

private:
    static QImage Framed(QImage flag);
};
