#pragma once

#include <QColor>
#include <QRgb>

// The colours every picture of the game shares: the four seats (green, purple,
// gold, silver), the owner's blue, the red-orange of a cell that may not be
// chosen, and the slate of the board.
namespace ArtColours {

inline constexpr QRgb Seat[4] = {
    qRgb(62, 196, 84),    // green
    qRgb(156, 86, 222),   // purple
    qRgb(240, 188, 40),   // gold
    qRgb(190, 196, 208),  // silver
};
inline constexpr QRgb Owner = qRgb(52, 118, 240);
inline constexpr QRgb NotAllowed = qRgb(246, 92, 32);
inline constexpr QRgb Board = qRgb(84, 100, 128);
inline constexpr QRgb Panel = qRgb(44, 52, 68);

inline QColor Colour(QRgb rgb) { return QColor::fromRgb(rgb); }

}  // namespace ArtColours
