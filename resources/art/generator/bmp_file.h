#pragma once

#include <QImage>
#include <QString>

// Writes Windows bitmap files byte by byte, so that the depth and the palette
// are exactly the ones asked for (QImage's own writer picks them itself).
class TBmpFile {
public:
    // 24 bits per pixel, no palette; alpha is dropped.
    static bool Write24(const QImage& image, const QString& path);
    // 8 bits per pixel with a full 256-entry palette; image must be Format_Indexed8
    // with at most 256 colours (unused entries are written black).
    static bool Write8(const QImage& image, const QString& path);
};
