#pragma once

#include <QImage>

// The splash picture, 299 x 179: the maker's emblem over a board in play, seen
// in perspective, with lumos of all four seats on it.
class TSplashPainter {
public:
    static constexpr int Width = 299;
    static constexpr int Height = 179;

    // cell is the board's plain cell picture (40 x 40, or 80 x 80 with ratio 2
    // for the 2x splash), so the splash shows the very board the player is about
    // to play on.
    static QImage Paint(const QImage& cell, int scale = 1);
};
