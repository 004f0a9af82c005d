/*
 * Loads embedded art by resource name and sorts colours into a few coarse hues that art tests
 * compare and print. A resource that cannot be opened yields empty bytes, and so a null picture.
 */
#include "tests/art/art_test_pictures.h"

#include <QFile>

#include <algorithm>

QByteArray ResourceBytes(const QString& name)
{
    QFile file(QStringLiteral(":/res/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage ResourcePicture(const QString& name)
{
    QImage image;
    image.loadFromData(ResourceBytes(name));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The tests run in order and the first match wins. (120, 40, 200) passes both the purple and the
// blue test and is Purple. Black is Other, because 0 < 0 fails the grey test.
THue HueOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < hi / 6)
        return THue::Grey;
    if (g == hi && g > r + 20 && g > b + 20)
        return THue::Green;
    if (r > g + 20 && b > g + 20 && b > r / 2)
        return THue::Purple;
    if (b == hi && b > r + 40 && b > g + 20)
        return THue::Blue;
    if (r == hi && g > b + 40 && g > r * 6 / 10)
        return THue::Gold;
    if (r == hi && r > g + 60 && g > b + 20)
        return THue::RedOrange;
    if (r == hi && r > g + 80 && r > b + 80)
        return THue::Red;
    return THue::Other;
}

const char* HueName(THue hue)
{
    switch (hue) {
    case THue::Green: return "green";
    case THue::Purple: return "purple";
    case THue::Gold: return "gold";
    case THue::Grey: return "grey";
    case THue::Blue: return "blue";
    case THue::RedOrange: return "red-orange";
    case THue::Red: return "red";
    case THue::Other: return "other";
    }
    return "?";
}
