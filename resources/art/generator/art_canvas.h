#pragma once

#include <QImage>

// A picture of a given size drawn at scale 1 or 2. The image holds scale times
// the pixels each way and says so in its device-pixel ratio, so a QPainter on it
// keeps drawing in the picture's own coordinates and lays down twice the detail
// at 2x: the same design, not an upscale.
inline QImage ArtCanvas(int width, int height, int scale, QImage::Format format)
{
    QImage image(width * scale, height * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}
