/*
 * Composes a title picture from back to front: sky and glow, a board of cells in perspective, a
 * haze over its far part, then an emblem and lettering. Board first builds the position flat, from
 * the caller's cell picture and the Position table, and Paint then draws it through a transform.
 * The emblem's balls write straight into the image, so one painter ends before them and a second
 * opens after them for the text.
 */
#include "resources/art/generator/splash_painter.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

namespace {

constexpr int Columns = 7, Rows = 4;

// A position in play: 0 empty, else the seat of the cell's lumos and their count.
struct TCellLumos {
    int Seat, Count;
};

// Seats count from 1 here and are lowered by one to index the colours. A count may not pass 3, the
// number of slot centres in Board.
constexpr TCellLumos Position[Rows][Columns] = {
    {{4, 2}, {4, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 3}},
    {{4, 1}, {0, 0}, {0, 0}, {3, 1}, {0, 0}, {1, 2}, {1, 1}},
    {{3, 1}, {0, 0}, {3, 2}, {0, 0}, {0, 0}, {0, 0}, {2, 1}},
    {{3, 3}, {3, 2}, {0, 0}, {0, 0}, {2, 1}, {2, 2}, {2, 3}},
};

// The cell must measure 40 x 40 in drawing units; at scale 2 that means 80 x 80 pixels with a
// device-pixel ratio of 2, or the cells would overlap.
QImage Board(const QImage& cell, int scale)
{
    QImage board = ArtCanvas(Columns * 40, Rows * 40, scale, QImage::Format_RGB32);
    QPainter p(&board);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            p.drawImage(column * 40, row * 40, cell);
    p.end();
    // Slots fill in this order: upper left, upper right, bottom. The first ball of the top right
    // cell lands at (6 * 40 + 8.5, 8.5) = (248.5, 8.5).
    const double slotCentre[3][2] = {{8.5, 8.5}, {32.5, 8.5}, {20.5, 32.5}};
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            for (int k = 0; k < Position[row][column].Count; ++k)
                TLumoBall::Paint(board, column * 40 + slotCentre[k][0], row * 40 + slotCentre[k][1], 4.6,
                                 ArtColours::Seat[Position[row][column].Seat - 1]);
    return board;
}

}  // namespace

QImage TSplashPainter::Paint(const QImage& cell, int scale)
{
    QImage image = ArtCanvas(Width, Height, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the tilted board would be sampled by nearest pixel and its lines would look
    // jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(12, 16, 40));
    sky.setColorAt(0.5, QColor(34, 30, 78));
    sky.setColorAt(1.0, QColor(70, 36, 96));
    p.fillRect(QRect(0, 0, Width, Height), sky);
    QRadialGradient glow(QPointF(Width / 2.0, 118), 170);
    glow.setColorAt(0.0, QColor(110, 150, 255, 80));
    glow.setColorAt(1.0, QColor(110, 150, 255, 0));
    p.fillRect(QRect(0, 0, Width, Height), glow);

    // The board, tilted away from the viewer.
    const QImage board = Board(cell, scale);
    constexpr double BoardW = Columns * 40, BoardH = Rows * 40;
    const QPolygonF flat({QPointF(0, 0), QPointF(BoardW, 0), QPointF(BoardW, BoardH), QPointF(0, BoardH)});
    // Corners go in the same order as in flat: top left, top right, bottom right, bottom left. The
    // far edge shrinks from 280 to 175 units, the near one grows to 285, and the height falls from
    // 160 to 104.
    const QPolygonF tilted({QPointF(62, 70), QPointF(237, 70), QPointF(292, 174), QPointF(7, 174)});
    QTransform perspective;
    QTransform::quadToQuad(flat, tilted, perspective);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is drawn before the board and 4 units lower, so little more than a strip below
    // the near edge stays visible.
    p.drawPolygon(tilted.translated(0, 4));
    p.setTransform(perspective);
    p.drawImage(0, 0, board);
    // The haze and its polygon are given in picture coordinates, so the tilt has to be taken off
    // first.
    p.resetTransform();
    // Far cells fade into the evening.
    QLinearGradient haze(0, 66, 0, 130);
    // At the board's far edge, y = 70, the alpha is still about 188; from y = 130 down it is zero
    // and the near cells stay clear.
    haze.setColorAt(0.0, QColor(34, 30, 78, 200));
    haze.setColorAt(1.0, QColor(34, 30, 78, 0));
    p.setBrush(haze);
    p.drawPolygon(tilted);

    // The maker's emblem: a ring of four lumos and the name in spaced capitals,
    // the two together centred across the picture.
    p.end();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("ZELTRIMO"));
    const QRectF nameBox = name.boundingRect();
    // Ring is half the emblem's width: the balls' offset of 11 plus their radius of 8.
    constexpr double Ring = 19, Gap = 12;
    const double groupLeft = (Width - (2 * Ring + Gap + nameBox.width())) / 2.0;
    const double ex = groupLeft + Ring, ey = 34;
    const double textLeft = groupLeft + 2 * Ring + Gap;
    // Taking off the box's left edge makes the visible ink, not the text origin, start at
    // textLeft.
    name.translate(textLeft - nameBox.left(), 43);
    TLumoBall::Paint(image, ex, ey - 11, 8, ArtColours::Seat[0]);
    TLumoBall::Paint(image, ex + 11, ey, 8, ArtColours::Seat[1]);
    TLumoBall::Paint(image, ex - 11, ey, 8, ArtColours::Seat[3]);
    // Painted last, the lowest ball lies over its neighbours, whose centres are about 15.6 away,
    // just under two radii.
    TLumoBall::Paint(image, ex, ey + 11, 8, ArtColours::Seat[2]);

    QPainter t(&image);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(Qt::NoPen);
    t.setBrush(QColor(0, 0, 0, 120));
    t.drawPath(name.translated(1.5, 1.5));
    QLinearGradient silver(0, 22, 0, 44);
    silver.setColorAt(0.0, QColor(255, 255, 255));
    silver.setColorAt(0.6, QColor(200, 210, 232));
    silver.setColorAt(1.0, QColor(150, 160, 196));
    t.setBrush(silver);
    t.drawPath(name);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
    t.setFont(small);
    // Text is drawn with the pen, which was switched off for the filled name above.
    t.setPen(QColor(190, 200, 236));
    t.drawText(QRectF(textLeft, 46, nameBox.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRESENTS"));
    return image;
}
