#include "resources/art/generator/cursor_painter.h"

#include "resources/art/generator/art_canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage TCursorPainter::Paint(int scale)
{
    QImage image = ArtCanvas(Size, Size, scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainterPath arrow;
    arrow.moveTo(0.6, 0.6);
    arrow.lineTo(0.6, 21.5);
    arrow.lineTo(5.6, 16.8);
    arrow.lineTo(9.6, 25.4);
    arrow.lineTo(13.2, 23.8);
    arrow.lineTo(9.4, 15.4);
    arrow.lineTo(16.2, 15.4);
    arrow.closeSubpath();
    // The outline straddles the path; moved in by a pixel it stays whole, and its
    // corner still covers the top-left pixel, the hot spot.
    arrow.translate(0.8, 0.8);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(arrow.translated(2.0, 2.0));
    QLinearGradient fill(0, 0, 12, 22);
    fill.setColorAt(0.0, QColor(255, 250, 220));
    fill.setColorAt(0.45, QColor(252, 214, 96));
    fill.setColorAt(1.0, QColor(214, 142, 22));
    p.setBrush(fill);
    p.setPen(QPen(QColor(34, 28, 52), 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(arrow);
    return image;
}
