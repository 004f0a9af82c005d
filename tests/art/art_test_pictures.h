#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

// Reading the embedded art the way the game does: by resource name.
QByteArray ResourceBytes(const QString& name);
// The picture as 32-bit pixels (the game's bitmaps are drawn that way).
QImage ResourcePicture(const QString& name);

inline bool IsBlack(QRgb c) { return (c & 0xffffff) == 0; }
inline bool IsWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }

// The average colour of the pixels of rect in picture for which keep(x, y) holds
// (x, y relative to rect); black if none.
template <typename Keep>
QRgb AverageColour(const QImage& picture, const QRect& rect, Keep keep)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            if (keep(x, y)) {
                const QRgb c = picture.pixel(rect.left() + x, rect.top() + y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
                ++n;
            }
    return n ? qRgb(int(r / n), int(g / n), int(b / n)) : qRgb(0, 0, 0);
}

// Rough colour names, enough to tell the seats, the owner and the warning apart.
enum class THue { Green, Purple, Gold, Grey, Blue, RedOrange, Red, Other };
THue HueOf(QRgb c);
const char* HueName(THue hue);
