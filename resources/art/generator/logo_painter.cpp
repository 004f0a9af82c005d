/*
 * Paints a wide banner in layers, each over the last: a gradient sky, a soft halo, the word with
 * its shadow, and four balls. The word becomes an outline first, because its measured box decides
 * where it goes. The balls are written straight into the image's pixels, so they come after the
 * painter has ended.
 */
#include "resources/art/generator/logo_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage TLogoPainter::Paint(int scale)
{
    QImage image = ArtCanvas(Width, Height, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, Width, Height);
    sky.setColorAt(0.0, QColor(18, 26, 58));
    sky.setColorAt(0.55, QColor(40, 34, 88));
    sky.setColorAt(1.0, QColor(74, 30, 92));
    p.fillRect(QRect(0, 0, Width, Height), sky);
    QRadialGradient halo(QPointF(170, 30), 150);
    halo.setColorAt(0.0, QColor(120, 140, 255, 60));
    halo.setColorAt(1.0, QColor(120, 140, 255, 0));
    p.fillRect(QRect(0, 0, Width, Height), halo);

    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the word independent of the screen's resolution setting.
    font.setPixelSize(40);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Quorvane"));
    const QRectF box = word.boundingRect();
    // The word stands right of the lumos, centred in the rest of the width; its
    // cap height sits on the picture's middle.
    const double left = 72 + (Width - 72 - 10 - box.width()) / 2 - box.left();
    const double baseline = Height / 2.0 + 14;
    word.translate(left, baseline);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(word.translated(2, 2));
    // The baseline lies at 44, so the gold runs from y = 14 to y = 53. The two middle stops are
    // only about 4 units apart, which gives the letters their sharp metallic band.
    QLinearGradient gold(0, baseline - 30, 0, baseline + 9);
    gold.setColorAt(0.0, QColor(255, 250, 228));
    gold.setColorAt(0.45, QColor(255, 222, 120));
    gold.setColorAt(0.55, QColor(240, 180, 44));
    gold.setColorAt(1.0, QColor(196, 120, 24));
    p.setBrush(gold);
    p.setPen(QPen(QColor(60, 30, 8), 1.2));
    p.drawPath(word);
    p.end();

    // Four lumos in a diamond, one per seat.
    const double cx = 38, cy = 30, d = 13, r = 10.5;
    // Neighbouring centres are 13 * sqrt(2), about 18.4, apart, less than two radii (21), so the
    // balls overlap and the order counts: the lowest, painted last, lies over both side ones.
    TLumoBall::Paint(image, cx, cy - d, r, ArtColours::Seat[0]);
    TLumoBall::Paint(image, cx + d, cy, r, ArtColours::Seat[1]);
    TLumoBall::Paint(image, cx - d, cy, r, ArtColours::Seat[3]);
    TLumoBall::Paint(image, cx, cy + d, r, ArtColours::Seat[2]);
    return image;
}
