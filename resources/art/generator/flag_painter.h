#pragma once

#include <QImage>

// The three flags of the language dialog, 50 x 30 each: the Union flag, the
// French tricolour and the Hinomaru, each inside a thin dark frame (the white
// Hinomaru would vanish on a light dialog without one).
class TFlagPainter {
public:
    static constexpr int Width = 50;
    static constexpr int Height = 30;

    static QImage England();
    static QImage France();
    static QImage Nihon();

private:
    static QImage Framed(QImage flag);
};
