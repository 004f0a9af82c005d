#include "resources/art/generator/dispatch_sheet.h"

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

#include "screen/start_button_shape.h"

namespace {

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

constexpr int ButtonW = 80, ButtonH = 40;
constexpr int CaptionX = 17, CaptionY = 13, CaptionW = 47, CaptionH = 11;

// Where the button's parts sit in the sheet.
constexpr int MaskTop = 128, FaceTop = 168, OrangeTop = 208;

QImage ButtonBody()
{
    // Painted larger than the mask, so the mask's edge always cuts into the dark rim.
    QImage body(ButtonW, ButtonH, QImage::Format_RGB32);
    body.fill(qRgb(14, 22, 40));
    QPainter p(&body);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.6, -0.2, 79.8, 40.4);
    QLinearGradient ring(0, 0, 0, ButtonH);
    ring.setColorAt(0.0, QColor(236, 242, 250));
    ring.setColorAt(0.5, QColor(140, 152, 172));
    ring.setColorAt(1.0, QColor(70, 80, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(outer.adjusted(1.0, 1.0, -1.0, -1.0));

    QLinearGradient face(0, 3, 0, ButtonH - 3);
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
    p.setClipRect(left, top, CaptionW, CaptionH);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    const QRect area(left, top, CaptionW, CaptionH);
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

bool TDispatchSheet::InStartButton(int x, int y)
{
    int first = ButtonW, last = -1;
    for (const auto& r : StartHitAreas) {
        if (y < r[1] || y > r[3])
            continue;
        first = std::min(first, r[0] + 1);
        last = std::max(last, r[2] + 1);
    }
    return x >= first && x <= last;
}

void TDispatchSheet::PaintBackground(QImage& sheet)
{
    // Brushed slate: every row has its own faint tone, so the tile repeats down
    // the panel without a visible seam; the edges are a touch darker.
    for (int y = 0; y < 128; ++y) {
        const double row = 1.0 + 0.07 * Grain(7, y) + 0.04 * Grain(11, y / 3);
        for (int x = 0; x < 120; ++x) {
            const double edge = 1.0 - 0.22 * std::exp(-x / 3.0) - 0.18 * std::exp(-(119 - x) / 3.0);
            const double f = row * edge * (1.0 + 0.035 * Grain(x, y));
            sheet.setPixel(x, y, Scale(ArtColours::Panel, f));
        }
    }
}

void TDispatchSheet::PaintStartButton(QImage& sheet)
{
    const QImage body = ButtonBody();
    QImage face = body;
    PaintCaption(face, CaptionX, CaptionY, QColor(214, 220, 230), false);
    QImage orange = body;
    PaintCaption(orange, CaptionX, CaptionY, QColor(255, 172, 44), true);

    for (int y = 0; y < ButtonH; ++y) {
        for (int x = 0; x < ButtonW; ++x) {
            const bool inside = InStartButton(x, y);
            sheet.setPixel(x, MaskTop + y, inside ? Black : White);
            sheet.setPixel(x, FaceTop + y, inside ? face.pixel(x, y) : Black);
        }
    }
    // The orange caption replaces the grey one in place, so it carries the same
    // face behind its letters.
    for (int y = 0; y < CaptionH; ++y)
        for (int x = 0; x < CaptionW; ++x)
            sheet.setPixel(x, OrangeTop + y,
                           InStartButton(CaptionX + x, CaptionY + y) ? orange.pixel(CaptionX + x, CaptionY + y) : Black);
}

void TDispatchSheet::PaintGaugeFrame(QImage& sheet)
{
    // 28 x 124: a sunken well, 24 pixels wide inside, from row 2 to row 122.
    constexpr int Left = 120, MaskY = 0, PictureY = 124, W = 28, H = 124;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
            sheet.setPixel(Left + x, MaskY + y, corner ? White : Black);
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
                if (height > 0 && height % 10 == 0)
                    base = height % 50 == 0 ? qRgb(46, 54, 72) : qRgb(32, 38, 52);
                c = base;
            }
            sheet.setPixel(Left + x, PictureY + y, c);
        }
    }
}

void TDispatchSheet::PaintGaugeStrips(QImage& sheet)
{
    // Columns 80-81 are the strips' mask; each colour is a lit and a shaded column,
    // the same all the way down so any part of it can be copied.
    for (int y = 128; y < 248; ++y) {
        sheet.setPixel(80, y, Black);
        sheet.setPixel(81, y, Black);
        for (int s = 0; s < 4; ++s) {
            sheet.setPixel(82 + 2 * s, y, Scale(ArtColours::Seat[s], 1.0, 0.22));
            sheet.setPixel(83 + 2 * s, y, Scale(ArtColours::Seat[s], 0.8));
        }
        sheet.setPixel(90, y, Scale(ArtColours::Owner, 1.0, 0.22));
        sheet.setPixel(91, y, Scale(ArtColours::Owner, 0.8));
    }
}

void TDispatchSheet::PaintBarFrames(QImage& sheet)
{
    // 28 x 10: a two-pixel ring around the 24 x 6 bar; the inside stays clear.
    constexpr int Left = 92, MaskY = 128, HoverY = 138, NormalY = 148, W = 28, H = 10;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
            const bool ring = !corner && (x < 2 || x >= W - 2 || y < 2 || y >= H - 2);
            sheet.setPixel(Left + x, MaskY + y, ring ? Black : White);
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
            sheet.setPixel(Left + x, HoverY + y, hover);
            sheet.setPixel(Left + x, NormalY + y, normal);
        }
    }
}

void TDispatchSheet::PaintBars(QImage& sheet)
{
    constexpr int Left = 92, W = 24, H = 6;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            sheet.setPixel(Left + x, 158 + y, Black);
            // A checker of three-pixel squares: the opaque squares carry the colour,
            // the bar shows through the others (black in the picture).
            const int cx = x / 3, cy = y / 3;
            const bool check = (cx + cy) % 2 == 0;
            const bool light = x % 3 == 0 || y % 3 == 0;
            const bool shade = x % 3 == 2 || y % 3 == 2;
            sheet.setPixel(Left + x, 213 + y, check ? Black : White);
            QRgb blocked = Black, gaveUp = Black;
            if (check) {
                blocked = light ? qRgb(255, 96, 72) : shade ? qRgb(168, 16, 16) : qRgb(222, 34, 28);
                gaveUp = light ? qRgb(214, 216, 222) : shade ? qRgb(118, 120, 128) : qRgb(168, 170, 178);
            }
            sheet.setPixel(Left + x, 219 + y, blocked);
            sheet.setPixel(Left + x, 225 + y, gaveUp);
        }
    }
    for (int s = 0; s < 4; ++s) {
        for (int y = 0; y < H; ++y) {
            const double dim[H] = {0.58, 0.52, 0.47, 0.43, 0.39, 0.34};
            const double lit[H] = {1.0, 1.0, 1.0, 0.93, 0.85, 0.74};
            const double litWhite[H] = {0.55, 0.28, 0.08, 0.0, 0.0, 0.0};
            for (int x = 0; x < W; ++x) {
                const double end = (x == 0 || x == W - 1) ? 0.85 : 1.0;
                sheet.setPixel(Left + x, 165 + 6 * s + y, Scale(ArtColours::Seat[s], dim[y] * end, y == 0 ? 0.08 : 0.0));
                sheet.setPixel(Left + x, 189 + 6 * s + y, Scale(ArtColours::Seat[s], lit[y] * end, litWhite[y]));
            }
        }
    }
}

QImage TDispatchSheet::Paint()
{
    QImage sheet(Width, Height, QImage::Format_RGB32);
    sheet.fill(Black);
    PaintBackground(sheet);
    PaintStartButton(sheet);
    PaintGaugeFrame(sheet);
    PaintGaugeStrips(sheet);
    PaintBarFrames(sheet);
    PaintBars(sheet);
    return sheet;
}
