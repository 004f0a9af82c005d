#include "resources/art/generator/flag_painter.h"

#include "resources/art/generator/art_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace {

QImage Canvas(const QColor& field, int scale)
{
    QImage image = ArtCanvas(TFlagPainter::Width, TFlagPainter::Height, scale, QImage::Format_RGB32);
    image.fill(field);
    return image;
}

// A band along the line from a to b, between the distances near and far from it
// on the side given by the sign of far.
QPolygonF Band(QPointF a, QPointF b, double near, double far)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / length, d.x() / length);
    return QPolygonF({a + n * near, b + n * near, b + n * far, a + n * far});
}

}  // namespace

QImage TFlagPainter::Framed(QImage flag)
{
    // The frame is one pixel of the flag wide, at 2x as well.
    QPainter p(&flag);
    const QColor frame(70, 72, 82);
    p.fillRect(QRect(0, 0, Width, 1), frame);
    p.fillRect(QRect(0, Height - 1, Width, 1), frame);
    p.fillRect(QRect(0, 0, 1, Height), frame);
    p.fillRect(QRect(Width - 1, 0, 1, Height), frame);
    p.end();
    // A centred picture control fills what the picture leaves free with the
    // picture's top-left colour: the dialog's own face colour there, so the margin
    // blends with the dialog, and the frame gets softly rounded corners.
    const QRgb face = qRgb(240, 240, 240);
    const int s = static_cast<int>(flag.devicePixelRatio());
    for (const QPoint corner : {QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1), QPoint(Width - 1, Height - 1)})
        for (int dy = 0; dy < s; ++dy)
            for (int dx = 0; dx < s; ++dx)
                flag.setPixel(corner.x() * s + dx, corner.y() * s + dy, face);
    return flag;
}

QImage TFlagPainter::England(int scale)
{
    // Drawn in the flag's own units (60 x 30) and stretched to the picture's width.
    const QColor blue(1, 33, 105), red(200, 16, 46), white(255, 255, 255);
    QImage image = Canvas(blue, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(QTransform::fromScale(Width / 60.0, Height / 30.0));
    p.setPen(Qt::NoPen);
    p.setClipRect(QRectF(0, 0, 60, 30));

    // St Andrew's white saltire, 6 units wide.
    const QPointF tl(0, 0), tr(60, 0), bl(0, 30), br(60, 30), centre(30, 15);
    p.setBrush(white);
    p.drawPolygon(Band(tl, br, -3, 3));
    p.drawPolygon(Band(bl, tr, -3, 3));

    // St Patrick's red saltire, 2 units, counterchanged: seen from the centre, each
    // arm's red lies on its left, so it runs below the diagonal on the hoist side
    // and above it on the fly side, with the broad white uppermost at the hoist.
    // (A positive offset is to the right of the direction of travel, y downwards.)
    p.setBrush(red);
    p.drawPolygon(Band(centre, tl, -2, 0));  // upper hoist: red below the line
    p.drawPolygon(Band(centre, tr, -2, 0));  // upper fly: red above
    p.drawPolygon(Band(centre, br, -2, 0));  // lower fly: red above
    p.drawPolygon(Band(centre, bl, -2, 0));  // lower hoist: red below

    // St George's cross: white 10 units, red 6.
    p.setBrush(white);
    p.drawRect(QRectF(25, 0, 10, 30));
    p.drawRect(QRectF(0, 10, 60, 10));
    p.setBrush(red);
    p.drawRect(QRectF(27, 0, 6, 30));
    p.drawRect(QRectF(0, 12, 60, 6));
    p.end();
    return Framed(image);
}

QImage TFlagPainter::France(int scale)
{
    // Three bands of equal width; 50 does not divide by three, so the white band
    // is one pixel narrower than the others and the flag stays symmetric.
    QImage image = Canvas(Qt::white, scale);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 17, Height), QColor(0, 38, 146));
    p.fillRect(QRect(33, 0, 17, Height), QColor(237, 41, 57));
    p.end();
    return Framed(image);
}

QImage TFlagPainter::Nihon(int scale)
{
    // A crimson disc three fifths of the height across, in the centre of white.
    QImage image = Canvas(Qt::white, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 0, 45));
    p.drawEllipse(QPointF(Width / 2.0, Height / 2.0), 9.0, 9.0);
    p.end();
    return Framed(image);
}
