/*
 * Shades a ball by computing the light on a unit sphere at sample points and averaging 4 x 4 of
 * them per pixel. Surface gives the colour of one point; Paint and SpriteAverage both call it but
 * treat samples outside the ball differently. Paint leaves them out and turns their share into
 * transparency, while SpriteAverage counts them as a dark rim and returns an opaque colour.
 */
#include "resources/art/generator/lumo_ball.h"

#include <algorithm>
#include <cmath>

namespace {

struct TVec {
    double X, Y, Z;
};

// The vector must not be zero, as its length is the divisor.
TVec Normalised(TVec v)
{
    const double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    return {v.X / n, v.Y / n, v.Z / n};
}

double Dot(TVec a, TVec b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// Clamping matters where the highlight is added: a channel can come out well above 255 and must
// stop at white instead of wrapping.
int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

QRgb TLumoBall::Surface(QRgb base, double u, double v)
{
    // Height of the sphere above (u, v), which makes the normal unit length. At the rim rounding
    // can push the difference just below zero, and the square root would then give NaN.
    const double w = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    const TVec normal{u, v, w};
    const TVec light = Normalised({-0.55, -0.75, 0.9});
    // Halfway between the light and a viewer looking straight down the z axis; the highlight peaks
    // where the normal points this way.
    const TVec half = Normalised({light.X, light.Y, light.Z + 1.0});
    const double diffuse = std::max(0.0, Dot(normal, light));
    const double specular = std::pow(std::max(0.0, Dot(normal, half)), 28.0);
    // Light bounced up from the table brightens the lower rim a little.
    const double bounce = 0.22 * std::pow(std::max(0.0, v), 3.0) * (1.0 - w);
    // At the centre diffuse is about 0.695 and shade 0.842; the highlight adds about 21, so a base
    // channel of 100 becomes 106.
    const double shade = 0.30 + 0.78 * diffuse + bounce;
    const double r = qRed(base) * shade + 255.0 * 0.85 * specular;
    const double g = qGreen(base) * shade + 255.0 * 0.85 * specular;
    const double b = qBlue(base) * shade + 255.0 * 0.85 * specular;
    return qRgb(Channel(r), Channel(g), Channel(b));
}

void TLumoBall::Paint(QImage& image, double cx, double cy, double radius, QRgb base)
{
    // Placed in the picture's own coordinates, sampled at its real pixels.
    const double ratio = image.devicePixelRatio();
    cx *= ratio;
    cy *= ratio;
    radius *= ratio;
    // The box is cut to the image, so a ball reaching over the edge is cropped and no pixel
    // outside is touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(cy + radius)));
    constexpr int Samples = 4;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double r = 0, g = 0, b = 0;
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = (x + (sx + 0.5) / Samples - cx) / radius;
                    const double v = (y + (sy + 0.5) / Samples - cy) / radius;
                    if (u * u + v * v > 1.0)
                        continue;
                    const QRgb c = Surface(base, u, v);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++inside;
                }
            }
            // Besides saving work, this keeps inside and outA above zero for the divisions below.
            if (!inside)
                continue;
            const double cover = inside / double(Samples * Samples);
            const QRgb under = image.pixel(x, y);
            const double a = qAlpha(under) / 255.0;
            // Over-compositing, so a ball on a transparent picture keeps a soft edge.
            const double outA = cover + a * (1.0 - cover);
            // The ball's sum is divided by the samples inside, not by 16, so edge pixels keep the
            // full ball colour. With 8 of 16 samples inside, a clear pixel takes that colour at
            // alpha 128, while an opaque one becomes an even blend at alpha 255.
            auto mix = [&](double ball, int below) { return (ball / inside * cover + below * a * (1.0 - cover)) / outA; };
            image.setPixel(x, y,
                           qRgba(Channel(mix(r, qRed(under))), Channel(mix(g, qGreen(under))),
                                 Channel(mix(b, qBlue(under))), Channel(outA * 255.0)));
        }
    }
}

QRgb TLumoBall::SpriteAverage(QRgb base, int x, int y, double centre, double radius)
{
    constexpr int Samples = 4;
    double r = 0, g = 0, b = 0;
    // A quarter of the base colour, so a channel of 200 gives a rim of 50.
    const QRgb rim = qRgb(qRed(base) / 4, qGreen(base) / 4, qBlue(base) / 4);
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            const double u = (x + (sx + 0.5) / Samples - centre) / radius;
            const double v = (y + (sy + 0.5) / Samples - centre) / radius;
            const QRgb c = u * u + v * v <= 1.0 ? Surface(base, u, v) : rim;
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    }
    constexpr double n = Samples * Samples;
    return qRgb(Channel(r / n), Channel(g / n), Channel(b / n));
}
