/*
 * Paints the picture in layers from back to front: sky and sparkles, floor, shadows and feet, then
 * the balls, then the faces. All coordinates are in the 151 x 200 units of the 1x picture; the
 * scale goes only to the canvas. Three character records hold place, size, colour and gaze, and
 * the drawing helpers take their measures from the radius.
 */
#include "resources/art/generator/trio_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct TCharacter {
    double X, Y, Radius;
    QRgb Colour;
    double LookX, LookY;  // where the pupils turn, -1 .. 1
    bool Feet;
};

// Two flat ellipses near the bottom of the ball. They must be drawn before it, so that the ball
// covers their upper part.
void Feet(QPainter& p, const TCharacter& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 60));
    p.drawEllipse(QPointF(c.X - c.Radius * 0.45, c.Y + c.Radius * 0.95), c.Radius * 0.32, c.Radius * 0.14);
    p.drawEllipse(QPointF(c.X + c.Radius * 0.45, c.Y + c.Radius * 0.95), c.Radius * 0.32, c.Radius * 0.14);
}

void Face(QPainter& p, const TCharacter& c)
{
    const double r = c.Radius;
    const double eyeY = c.Y - r * 0.12;
    for (int side : {-1, 1}) {
        const QPointF eye(c.X + side * r * 0.3, eyeY);
        p.setPen(QPen(QColor(30, 26, 44), 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, r * 0.2, r * 0.26);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(28, 24, 40));
        // The pupil stays in the white at a full look: sideways it reaches 0.07 + 0.1 = 0.17 of
        // the radius out of 0.2, downwards 0.03 + 0.08 + 0.13 = 0.24 out of 0.26.
        const QPointF pupil = eye + QPointF(c.LookX * r * 0.07, c.LookY * r * 0.08 + r * 0.03);
        p.drawEllipse(pupil, r * 0.1, r * 0.13);
        p.setBrush(Qt::white);
        p.drawEllipse(pupil + QPointF(-r * 0.035, -r * 0.05), r * 0.035, r * 0.035);
        // Rosy cheeks.
        QRadialGradient blush(QPointF(c.X + side * r * 0.52, c.Y + r * 0.2), r * 0.16);
        blush.setColorAt(0.0, QColor(255, 120, 140, 150));
        blush.setColorAt(1.0, QColor(255, 120, 140, 0));
        p.setBrush(blush);
        p.drawEllipse(QPointF(c.X + side * r * 0.52, c.Y + r * 0.2), r * 0.16, r * 0.16);
    }
    // A wide smile with a little open mouth.
    QPainterPath smile;
    smile.moveTo(c.X - r * 0.3, c.Y + r * 0.22);
    // The lower lip dips to 0.42 of the radius below the centre and the upper one to 0.29, which
    // leaves the mouth open by 0.13 in the middle.
    smile.quadTo(c.X, c.Y + r * 0.62, c.X + r * 0.3, c.Y + r * 0.22);
    smile.quadTo(c.X, c.Y + r * 0.36, c.X - r * 0.3, c.Y + r * 0.22);
    p.setPen(QPen(QColor(40, 20, 30), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 40, 60));
    p.drawPath(smile);
}

}  // namespace

QImage TTrioPainter::Paint(int scale)
{
    QImage image = ArtCanvas(Width, Height, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(170, 200, 245));
    sky.setColorAt(0.7, QColor(232, 226, 250));
    sky.setColorAt(1.0, QColor(250, 236, 214));
    p.fillRect(QRect(0, 0, Width, Height), sky);
    // A few sparkles in the sky.
    p.setPen(Qt::NoPen);
    for (const QPointF& star : {QPointF(18, 22), QPointF(128, 16), QPointF(138, 64), QPointF(12, 84), QPointF(74, 12)}) {
        QRadialGradient twinkle(star, 5);
        twinkle.setColorAt(0.0, QColor(255, 255, 255, 230));
        twinkle.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(twinkle);
        p.drawEllipse(star, 5, 5);
    }
    // The floor: a strip of the board's slate.
    QLinearGradient floor(0, 176, 0, Height);
    floor.setColorAt(0.0, QColor(96, 110, 136));
    floor.setColorAt(1.0, QColor(56, 66, 88));
    p.fillRect(QRectF(0, 176, Width, Height - 176), floor);
    p.setPen(QPen(QColor(140, 154, 180), 1));
    // The half unit makes the one-unit line cover exactly the first row of the floor.
    p.drawLine(QPointF(0, 176.5), QPointF(Width, 176.5));

    // Green and purple look towards each other and slightly up; gold, midway between them at (44 +
    // 107) / 2 = 75.5, looks down.
    const TCharacter green{44, 142, 33, ArtColours::Seat[0], 0.6, -0.2, true};
    const TCharacter purple{107, 142, 33, ArtColours::Seat[1], -0.6, -0.2, true};
    const TCharacter gold{75.5, 78, 31, ArtColours::Seat[2], 0.0, 0.5, false};

    // Shadows on the floor, then the two standing lumos with their feet.
    for (const TCharacter* c : {&green, &purple}) {
        QRadialGradient shadow(QPointF(c->X, 180), c->Radius);
        shadow.setColorAt(0.0, QColor(20, 20, 40, 120));
        shadow.setColorAt(1.0, QColor(20, 20, 40, 0));
        p.setBrush(shadow);
        // The pen of the floor's edge is still set and would outline the first shadow.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c->X, 180), c->Radius * 1.1, 7);
        Feet(p, *c);
    }
    // The balls are painted straight into the image, so this painter has to let go of it first.
    p.end();
    TLumoBall::Paint(image, green.X, green.Y, green.Radius, green.Colour);
    TLumoBall::Paint(image, purple.X, purple.Y, purple.Radius, purple.Colour);
    TLumoBall::Paint(image, gold.X, gold.Y, gold.Radius, gold.Colour);

    // Faces wait until all the balls are there, so that no ball covers a face.
    QPainter f(&image);
    f.setRenderHint(QPainter::Antialiasing);
    for (const TCharacter* c : {&green, &purple, &gold})
        Face(f, *c);
    return image;
}
