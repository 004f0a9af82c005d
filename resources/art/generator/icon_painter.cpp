#include "resources/art/generator/icon_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QLinearGradient>
#include <QPainter>

QImage TIconPainter::Paint(int scale)
{
    return Draw(ArtCanvas(Size, Size, scale, QImage::Format_ARGB32));
}

QImage TIconPainter::PaintAt(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixels / double(Size));
    return Draw(image);
}

QImage TIconPainter::Draw(QImage image)
{
    image.fill(Qt::transparent);
    // Below 32 pixels a pixel is two or more of the design's units: the shadow,
    // the rim's light and the hollows would only blur, so the tile keeps a one-
    // pixel outline on whole pixels and the lumos grow a little to show their colours.
    const bool small = image.width() < 32;
    const double pixel = Size / double(image.width());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (!small) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(3, 4, 59, 59), 12, 12);
    }
    const QRectF tileRect = small ? QRectF(pixel / 2, pixel / 2, Size - pixel, Size - pixel) : QRectF(1.5, 1.5, 59, 59);
    QLinearGradient tile(0, tileRect.top() - 0.5, 0, tileRect.bottom() + 0.5);
    tile.setColorAt(0.0, QColor(112, 128, 158));
    tile.setColorAt(0.5, QColor(70, 84, 108));
    tile.setColorAt(1.0, QColor(40, 48, 64));
    p.setBrush(tile);
    p.setPen(QPen(QColor(24, 28, 40), small ? pixel : 1.2));
    p.drawRoundedRect(tileRect, small ? 12 : 11, small ? 12 : 11);
    if (!small) {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 56, 56), 9.5, 9.5);
    }
    const double c = small ? Size / 2.0 : 31, d = small ? 15 : 14, radius = small ? 12.5 : 10.5;
    const QPointF at[] = {{c, c - d}, {c + d, c}, {c, c + d}, {c - d, c}};
    if (!small) {
        // Hollows for the lumos to sit in.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 24, 36, 150));
        for (const QPointF& hollow : at)
            p.drawEllipse(hollow + QPointF(0.8, 1.0), 11.5, 11.5);
    }
    p.end();
    TLumoBall::Paint(image, at[0].x(), at[0].y(), radius, ArtColours::Seat[0]);
    TLumoBall::Paint(image, at[1].x(), at[1].y(), radius, ArtColours::Seat[1]);
    TLumoBall::Paint(image, at[3].x(), at[3].y(), radius, ArtColours::Seat[3]);
    TLumoBall::Paint(image, at[2].x(), at[2].y(), radius, ArtColours::Seat[2]);
    return image;
}
