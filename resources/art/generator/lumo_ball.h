#pragma once

#include <QImage>
#include <QRgb>

// The game's glossy ball, lit from the upper left, at any size: the lumos of the
// board, of the splash, the logo, the trio and the icon all come from here, so
// they all look alike.
class TLumoBall {
public:
    // The colour of the ball's surface at (u, v), measured from its centre in units
    // of its radius (u to the right, v downwards; u*u + v*v <= 1).
    static QRgb Surface(QRgb base, double u, double v);

    // Paints a ball of the given centre and radius onto image, blending its edge by
    // coverage (4 x 4 samples per pixel). Centre and radius are in the picture's
    // coordinates: a 2x picture (device-pixel ratio 2) gets the same ball with
    // twice the pixels. Works on RGB32 and ARGB32 images.
    static void Paint(QImage& image, double cx, double cy, double radius, QRgb base);

    // Paints a sprite ball: every pixel for which inside(x, y) holds takes the
    // ball's colour averaged over the samples inside a ball of the given radius,
    // samples outside it counting as the ball's dark rim. No pixel is blended with
    // what lies under it, since a sprite's edge is decided by its mask.
    template <typename Inside>
    static void PaintSprite(QImage& image, int left, int top, int size, double radius, QRgb base, Inside inside)
    {
        const double c = size / 2.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (inside(x, y))
                    image.setPixel(left + x, top + y, SpriteAverage(base, x, y, c, radius));
    }

private:
    static QRgb SpriteAverage(QRgb base, int x, int y, double centre, double radius);
};
