#include "resources/art/generator/icon_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QLinearGradient>
#include <QPainter>

QImage TIconPainter::Paint(int scale)
{
    QImage image = ArtCanvas(Size, Size, scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(3, 4, 59, 59), 12, 12);
    QLinearGradient tile(0, 1, 0, 61);
    tile.setColorAt(0.0, QColor(112, 128, 158));
    tile.setColorAt(0.5, QColor(70, 84, 108));
    tile.setColorAt(1.0, QColor(40, 48, 64));
    p.setBrush(tile);
    p.setPen(QPen(QColor(24, 28, 40), 1.2));
    p.drawRoundedRect(QRectF(1.5, 1.5, 59, 59), 11, 11);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, 56, 56), 9.5, 9.5);
    // Hollows for the lumos to sit in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 24, 36, 150));
    const double c = 31, d = 14;
    for (const QPointF& at : {QPointF(c, c - d), QPointF(c + d, c), QPointF(c, c + d), QPointF(c - d, c)})
        p.drawEllipse(at + QPointF(0.8, 1.0), 11.5, 11.5);
    p.end();
    TLumoBall::Paint(image, c, c - d, 10.5, ArtColours::Seat[0]);
    TLumoBall::Paint(image, c + d, c, 10.5, ArtColours::Seat[1]);
    TLumoBall::Paint(image, c - d, c, 10.5, ArtColours::Seat[3]);
    TLumoBall::Paint(image, c, c + d, 10.5, ArtColours::Seat[2]);
    return image;
}
