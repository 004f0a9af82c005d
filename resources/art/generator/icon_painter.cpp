#include "resources/art/generator/icon_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

QImage TIconPainter::Paint(int scale)
{
    return Draw(ArtCanvas(Size, Size, scale, QImage::Format_ARGB32));
}

QImage TIconPainter::PaintAt(int pixels)
{
    return Draw(QImage(pixels, pixels, QImage::Format_ARGB32));
}

QImage TIconPainter::Draw(QImage image)
{
    image.fill(Qt::transparent);
    // The painter is scaled by hand and the balls are placed in pixels: QPainter
    // takes a device-pixel ratio below 1 for 1, so an icon smaller than the
    // design would otherwise get its tile at full size and its balls scaled.
    const double ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    // Below the design's size its rim, 0.9 units from the edge, would fall on
    // the image's outermost pixels: it is drawn a little smaller, so that a
    // whole transparent pixel stays around it.
    const double rimEdge = 0.9;
    const double fullScale = image.width() / double(Size);
    const double inset = fullScale < 1 ? std::max(0.0, 1 - rimEdge * fullScale) : 0.0;
    const double scale = (image.width() - 2 * inset) / Size;
    // Up to 32 pixels a pixel is two or more of the design's units: the shadow,
    // the rim's light and the hollows would only blur, so the tile keeps a one-
    // pixel outline on whole pixels, one pixel in from the edge, and the lumos
    // grow a little to show their colours.
    const bool small = image.width() <= 32;
    const double pixel = 1 / scale;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(inset, inset);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    if (!small) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(3, 4, 59, 59), 12, 12);
    }
    const QRectF tileRect =
        small ? QRectF(1.5 * pixel, 1.5 * pixel, Size - 3 * pixel, Size - 3 * pixel) : QRectF(1.5, 1.5, 59, 59);
    QLinearGradient tile(0, tileRect.top() - 0.5, 0, tileRect.bottom() + 0.5);
    tile.setColorAt(0.0, QColor(112, 128, 158));
    tile.setColorAt(0.5, QColor(70, 84, 108));
    tile.setColorAt(1.0, QColor(40, 48, 64));
    p.setBrush(tile);
    p.setPen(QPen(QColor(24, 28, 40), small ? pixel : 1.2));
    p.drawRoundedRect(tileRect, small ? 9 : 11, small ? 9 : 11);
    if (!small) {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 56, 56), 9.5, 9.5);
    }
    // The lumos stay inside the tile's outline at every size.
    const double c = small ? Size / 2.0 : 31, d = 14, radius = small ? 12 : 10.5;
    const QPointF at[] = {{c, c - d}, {c + d, c}, {c, c + d}, {c - d, c}};
    if (!small) {
        // Hollows for the lumos to sit in.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 24, 36, 150));
        for (const QPointF& hollow : at)
            p.drawEllipse(hollow + QPointF(0.8, 1.0), 11.5, 11.5);
    }
    p.end();
    for (int seat : {0, 1, 3, 2})
        TLumoBall::Paint(image, inset + at[seat].x() * scale, inset + at[seat].y() * scale, radius * scale,
                         ArtColours::Seat[seat]);
    image.setDevicePixelRatio(ratio);
    return image;
}
