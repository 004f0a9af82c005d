/*
 * Draws classic 3D edges as one-pixel rings in fixed light and dark colours. Closed shapes go
 * through Ring, and thicker frames call it again on a rectangle shrunk on each side. The etched
 * lines fill their two rows or columns directly, and no state is kept between calls.
 */
#include "platform/edge_painter.h"

#include <QColor>
#include <QPainter>

namespace {

const QColor Highlight(255, 255, 255);
const QColor Light(223, 223, 223);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(0, 0, 0);

// One ring: top and left in `topLeft`, bottom and right in `bottomRight`.
void Ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // Shrinking for an inner ring can leave nothing to draw: 2 by 2 less one pixel a side is 0 by
    // 0.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Painted after the top and left, so the top right and bottom left corner pixels take
    // bottomRight.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

namespace edges {

void Raised(QPainter& p, const QRect& rect, int width)
{
    if (width <= 0)
        return;
    Ring(p, rect, Light, DarkShadow);
    if (width >= 2)
        Ring(p, rect.adjusted(1, 1, -1, -1), Highlight, Shadow);
    const QColor face = QColor(240, 240, 240);
    // From the third ring on the frame is flat: width 4 adds rings at i = 2 and 3.
    for (int i = 2; i < width; ++i)
        Ring(p, rect.adjusted(i, i, -i, -i), face, face);
}

void Sunken(QPainter& p, const QRect& rect) { Ring(p, rect, Shadow, Highlight); }

void Box(QPainter& p, const QRect& rect) { Ring(p, rect, DarkShadow, DarkShadow); }

void EtchedHorizontal(QPainter& p, const QRect& rect)
{
    p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), Shadow);
    p.fillRect(QRect(rect.left(), rect.top() + 1, rect.width(), 1), Highlight);
}

void EtchedVertical(QPainter& p, const QRect& rect)
{
    p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), Shadow);
    p.fillRect(QRect(rect.left() + 1, rect.top(), 1, rect.height()), Highlight);
}

void EtchedFrame(QPainter& p, const QRect& rect)
{
    Ring(p, rect, Shadow, Highlight);
    Ring(p, rect.adjusted(1, 1, -1, -1), Highlight, Shadow);
}

}  // namespace edges
