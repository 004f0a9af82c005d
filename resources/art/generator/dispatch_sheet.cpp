#include "resources/art/generator/dispatch_sheet.h"

#include "resources/art/generator/art_canvas.h"
#include "resources/art/generator/art_colours.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "screen/dispatch_sheet_regions.h"
#include "screen/start_button_shape.h"

namespace {
using namespace DispatchSheet;

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QRgb Scale(QRgb c, double f, double towardsWhite = 0.0)
{
    auto ch = [&](int v) { return Channel(v * f + (255.0 - v * f) * towardsWhite); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

double Grain(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 2246822519u + static_cast<std::uint32_t>(y) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return ((h ^ (h >> 13)) & 0xffff) / 65535.0 - 0.5;
}

QImage ButtonBody(int scale)
{
    // Painted larger than the mask, so the mask's edge always cuts into the dark rim.
    QImage body = ArtCanvas(ButtonWidth, ButtonHeight, scale, QImage::Format_RGB32);
    body.fill(qRgb(14, 22, 40));
    QPainter p(&body);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.6, -0.2, 79.8, 40.4);
    QLinearGradient ring(0, 0, 0, ButtonHeight);
    ring.setColorAt(0.0, QColor(236, 242, 250));
    ring.setColorAt(0.5, QColor(140, 152, 172));
    ring.setColorAt(1.0, QColor(70, 80, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(outer.adjusted(1.0, 1.0, -1.0, -1.0));

    QLinearGradient face(0, 3, 0, ButtonHeight - 3);
    face.setColorAt(0.0, QColor(88, 176, 236));
    face.setColorAt(0.48, QColor(34, 104, 184));
    face.setColorAt(1.0, QColor(14, 52, 112));
    p.setBrush(face);
    p.drawEllipse(outer.adjusted(3.0, 3.0, -3.0, -3.0));

    // Gloss: a soft white cap over the upper half, and a faint glow below.
    QLinearGradient gloss(0, 4, 0, 20);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(12, 4.2, 56, 15));
    QRadialGradient glow(40, 36, 24, 40, 40);
    glow.setColorAt(0.0, QColor(120, 210, 255, 110));
    glow.setColorAt(1.0, QColor(120, 210, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(QRectF(14, 24, 52, 14));
    return body;
}

// "START" in the caption's 47 x 11 area, with a dark shadow under it so that it
// reads on the glossy face.
void PaintCaption(QImage& image, int left, int top, const QColor& colour, bool glow)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(left, top, CaptionWidth, CaptionHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    const QRect area(left, top, CaptionWidth, CaptionHeight);
    if (glow) {
        p.setPen(QColor(255, 140, 20, 90));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    p.drawText(area.translated(dx, dy), Qt::AlignCenter, QStringLiteral("START"));
    }
    p.setPen(QColor(4, 16, 40, 200));
    p.drawText(area.translated(1, 1), Qt::AlignCenter, QStringLiteral("START"));
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, QStringLiteral("START"));
}

}  // namespace

bool TDispatchSheet::InStartButtonAt2x(int x, int y)
{
    // The oval the hit rectangles trace, with its steps rounded off by the ring's
    // outer ellipse, so the 2x edge is smooth but never outside what is clickable.
    const double ex = (x + 0.5) / 2 - 40.5, ey = (y + 0.5) / 2 - 20.0;
    return InStartButton(x / 2, y / 2) && (ex * ex) / (39.9 * 39.9) + (ey * ey) / (20.2 * 20.2) <= 1.0;
}

bool TDispatchSheet::InStartButton(int x, int y)
{
    int first = ButtonWidth, last = -1;
    for (const auto& r : StartHitAreas) {
        if (y < r[1] || y > r[3])
            continue;
        first = std::min(first, r[0] + 1);
        last = std::max(last, r[2] + 1);
    }
    return x >= first && x <= last;
}

void TDispatchSheet::PaintBackground(QImage& sheet, int s)
{
    // Brushed slate: every row has its own faint tone, so the tile repeats down
    // the panel without a visible seam; the edges are a touch darker. At 2x the
    // grain runs along the finer rows.
    for (int y = 0; y < TileHeight * s; ++y) {
        const double row = 1.0 + 0.07 * Grain(7, y) + 0.04 * Grain(11, y / 3);
        for (int x = 0; x < TileWidth * s; ++x) {
            const double at = (x + 0.5) / s - 0.5;
            const double edge = 1.0 - 0.22 * std::exp(-at / 3.0) - 0.18 * std::exp(-(119 - at) / 3.0);
            const double f = row * edge * (1.0 + 0.035 * Grain(x, y));
            sheet.setPixel(x, y, Scale(ArtColours::Panel, f));
        }
    }
}

void TDispatchSheet::PaintStartButton(QImage& sheet, int s)
{
    const QImage body = ButtonBody(s);
    QImage face = body;
    PaintCaption(face, CaptionX, CaptionY, QColor(214, 220, 230), false);
    QImage orange = body;
    PaintCaption(orange, CaptionX, CaptionY, QColor(255, 172, 44), true);
    auto inside = [s](int x, int y) { return s == 1 ? InStartButton(x, y) : InStartButtonAt2x(x, y); };

    for (int y = 0; y < ButtonHeight * s; ++y) {
        for (int x = 0; x < ButtonWidth * s; ++x) {
            const bool in = inside(x, y);
            sheet.setPixel(x, ButtonMaskY * s + y, in ? Black : White);
            sheet.setPixel(x, ButtonFaceY * s + y, in ? face.pixel(x, y) : Black);
        }
    }
    // The orange caption replaces the grey one in place, so it carries the same
    // face behind its letters.
    for (int y = 0; y < CaptionHeight * s; ++y)
        for (int x = 0; x < CaptionWidth * s; ++x)
            sheet.setPixel(x, OrangeCaptionY * s + y,
                           inside(CaptionX * s + x, CaptionY * s + y) ? orange.pixel(CaptionX * s + x, CaptionY * s + y)
                                                                      : Black);
}

void TDispatchSheet::PaintGaugeFrame(QImage& sheet, int s)
{
    // 28 x 124: a sunken well, 24 pixels wide inside, from row 2 to row 122. Its
    // edges are lines of whole pixels, at 2x as at 1x; the scale lines are drawn
    // one fine row thick at 2x.
    constexpr int Left = GaugeFrameX, MaskY = GaugeFrameMaskY, PictureY = GaugeFramePictureY, W = GaugeFrameWidth,
                  H = GaugeFrameHeight;
    for (int dy = 0; dy < H * s; ++dy) {
        for (int dx = 0; dx < W * s; ++dx) {
            const int x = dx / s, y = dy / s;
            const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
            sheet.setPixel(Left * s + dx, MaskY * s + dy, corner ? White : Black);
            QRgb c;
            if (corner)
                c = Black;
            else if (y == 0 || x == 0)
                c = qRgb(22, 26, 34);
            else if (y == H - 1 || x == W - 1)
                c = qRgb(118, 128, 150);
            else if (y == 1 || x == 1)
                c = qRgb(12, 14, 20);
            else if (x == W - 2)
                c = qRgb(74, 82, 100);
            else {
                // The well, a little lighter toward the bottom, with a faint scale
                // line every ten points.
                const int height = 122 - y;
                const double f = 0.9 + 0.2 * (y / double(H));
                QRgb base = qRgb(Channel(20 * f), Channel(24 * f), Channel(33 * f));
                if (height > 0 && height % 10 == 0 && dy % s == 0)
                    base = height % 50 == 0 ? qRgb(46, 54, 72) : qRgb(32, 38, 52);
                c = base;
            }
            sheet.setPixel(Left * s + dx, PictureY * s + dy, c);
        }
    }
}

void TDispatchSheet::PaintGaugeStrips(QImage& sheet, int s)
{
    // Columns 80-81 are the strips' mask; each colour is a lit and a shaded column
    // (at 2x a rounded ramp over four), the same all the way down so any part of
    // it can be copied.
    static constexpr double Factor2x[4] = {1.0, 1.0, 0.86, 0.74};
    static constexpr double White2x[4] = {0.3, 0.16, 0.02, 0.0};
    auto strip = [s](QRgb colour, int column) {
        if (s == 1)
            return column == 0 ? Scale(colour, 1.0, 0.22) : Scale(colour, 0.8);
        return Scale(colour, Factor2x[column], White2x[column]);
    };
    for (int y = StripTop * s; y < (StripTop + StripPoints) * s; ++y) {
        for (int c = 0; c < StripWidth * s; ++c) {
            sheet.setPixel(StripMaskX * s + c, y, Black);
            for (int k = 0; k < 4; ++k)
                sheet.setPixel(SeatStripX(k) * s + c, y, strip(ArtColours::Seat[k], c));
            sheet.setPixel(OwnerStripX * s + c, y, strip(ArtColours::Owner, c));
        }
    }
}

void TDispatchSheet::PaintBarFrames(QImage& sheet, int s)
{
    // 28 x 10: a two-pixel ring around the 24 x 6 bar; the inside stays clear.
    constexpr int Left = BarsX, MaskY = BarFrameMaskY, HoverY = BarFrameHoverY, NormalY = BarFrameNormalY,
                  W = BarFrameWidth, H = BarFrameHeight;
    for (int dy = 0; dy < H * s; ++dy) {
        for (int dx = 0; dx < W * s; ++dx) {
            const int x = dx / s, y = dy / s;
            const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
            const bool ring = !corner && (x < 2 || x >= W - 2 || y < 2 || y >= H - 2);
            sheet.setPixel(Left * s + dx, MaskY * s + dy, ring ? Black : White);
            QRgb normal = Black, hover = Black;
            if (ring) {
                const bool outer = x == 0 || x == W - 1 || y == 0 || y == H - 1;
                const bool lit = (y == 0 || x == 0) || (!outer && (y == 1 || x == 1));
                if (outer) {
                    normal = lit ? qRgb(150, 160, 178) : qRgb(70, 78, 94);
                    hover = lit ? qRgb(255, 236, 150) : qRgb(226, 164, 48);
                } else {
                    normal = lit ? qRgb(26, 30, 40) : qRgb(104, 112, 128);
                    hover = lit ? qRgb(255, 250, 214) : qRgb(255, 206, 96);
                }
            }
            sheet.setPixel(Left * s + dx, HoverY * s + dy, hover);
            sheet.setPixel(Left * s + dx, NormalY * s + dy, normal);
        }
    }
}

void TDispatchSheet::PaintBars(QImage& sheet, int s)
{
    constexpr int Left = BarsX, W = BarWidth, H = BarHeight;
    for (int dy = 0; dy < H * s; ++dy) {
        for (int dx = 0; dx < W * s; ++dx) {
            const int x = dx / s, y = dy / s;
            sheet.setPixel(Left * s + dx, BarMaskY * s + dy, Black);
            // A checker of three-pixel squares: the opaque squares carry the colour,
            // the bar shows through the others (black in the picture). Each square
            // is lit on its upper left edge and shaded on its lower right, one fine
            // pixel wide at 2x.
            const int cx = x / 3, cy = y / 3;
            const bool check = (cx + cy) % 2 == 0;
            const int square = 3 * s;
            const bool light = dx % square == 0 || dy % square == 0;
            const bool shade = dx % square == square - 1 || dy % square == square - 1;
            sheet.setPixel(Left * s + dx, CheckMaskY * s + dy, check ? Black : White);
            QRgb blocked = Black, gaveUp = Black;
            if (check) {
                blocked = light ? qRgb(255, 96, 72) : shade ? qRgb(168, 16, 16) : qRgb(222, 34, 28);
                gaveUp = light ? qRgb(214, 216, 222) : shade ? qRgb(118, 120, 128) : qRgb(168, 170, 178);
            }
            sheet.setPixel(Left * s + dx, BlockedCheckY * s + dy, blocked);
            sheet.setPixel(Left * s + dx, GaveUpCheckY * s + dy, gaveUp);

            // Waiting: pale sky-blue stripes two pixels wide leaning to the right, so
            // the bar reads as "on hold" beside the squares of the other overlays;
            // each stripe has a bright leading edge, finer at 2x.
            const bool stripe = (x + y) % 4 < 2;
            sheet.setPixel(Left * s + dx, StripeMaskY * s + dy, stripe ? Black : White);
            QRgb waiting = Black;
            if (stripe) {
                const int along = (dx + dy) % (4 * s);
                waiting = along == 0 ? qRgb(235, 248, 255) : along < s ? qRgb(190, 228, 255) : qRgb(120, 190, 245);
            }
            sheet.setPixel(Left * s + dx, WaitingStripeY * s + dy, waiting);
        }
    }
    // The bars' light, row by row from the top; 2x takes it between the rows.
    constexpr double Dim[H] = {0.58, 0.52, 0.47, 0.43, 0.39, 0.34};
    constexpr double Lit[H] = {1.0, 1.0, 1.0, 0.93, 0.85, 0.74};
    constexpr double LitWhite[H] = {0.55, 0.28, 0.08, 0.0, 0.0, 0.0};
    auto at = [s](const double (&rows)[H], int dy) {
        if (s == 1)
            return rows[dy];
        const double y = std::clamp((dy + 0.5) / s - 0.5, 0.0, H - 1.0);
        const int below = std::min(H - 2, static_cast<int>(y));
        return rows[below] + (rows[below + 1] - rows[below]) * (y - below);
    };
    for (int k = 0; k < 4; ++k) {
        for (int dy = 0; dy < H * s; ++dy) {
            for (int dx = 0; dx < W * s; ++dx) {
                const int x = dx / s;
                const double end = (x == 0 || x == W - 1) ? 0.85 : 1.0;
                const double dimWhite = dy / s == 0 ? 0.08 : 0.0;
                sheet.setPixel(Left * s + dx, DimBarY(k) * s + dy,
                               Scale(ArtColours::Seat[k], at(Dim, dy) * end, dimWhite));
                sheet.setPixel(Left * s + dx, LitBarY(k) * s + dy,
                               Scale(ArtColours::Seat[k], at(Lit, dy) * end, at(LitWhite, dy)));
            }
        }
    }
}

QImage TDispatchSheet::Paint(int scale)
{
    QImage sheet(Width * scale, Height * scale, QImage::Format_RGB32);
    sheet.fill(Black);
    PaintBackground(sheet, scale);
    PaintStartButton(sheet, scale);
    PaintGaugeFrame(sheet, scale);
    PaintGaugeStrips(sheet, scale);
    PaintBarFrames(sheet, scale);
    PaintBars(sheet, scale);
    return sheet;
}
