#include "resources/art/generator/game_area_sheet.h"

#include "resources/art/generator/art_colours.h"
#include "resources/art/generator/lumo_ball.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "screen/game_area_sheet_regions.h"

namespace {
using namespace GameAreaSheet;

constexpr int Cell = CellSize;

// A disc of radius about 4.2 on the 9 x 9 slot square: round, and clear of the
// cursor's corner pixels and stroke ends that reach into the squares.
bool InDisc9(int x, int y) { return (x - 4) * (x - 4) + (y - 4) * (y - 4) <= 18; }
bool InDisc7(int x, int y) { return (x - 3) * (x - 3) + (y - 3) * (y - 3) <= 10; }

// The same discs at 2x: round at the finer pixels, but never beyond the 1x disc,
// so that every rectangle the view copies around a lumo keeps clear of it at 2x
// as it does at 1x.
bool InDisc9At2x(int x, int y)
{
    const int dx = 2 * x + 1 - 18, dy = 2 * y + 1 - 18;  // twice the distance of the pixel centre
    return InDisc9(x / 2, y / 2) && dx * dx + dy * dy <= 4 * 72;
}
bool InDisc7At2x(int x, int y)
{
    const int dx = 2 * x + 1 - 14, dy = 2 * y + 1 - 14;
    return InDisc7(x / 2, y / 2) && dx * dx + dy * dy <= 4 * 40;
}

double Smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A small fixed hash, for the faint grain of the stone.
double Grain(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0 - 0.5;
}

int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QRgb Scale(QRgb c, double f, double towardsWhite = 0.0)
{
    auto ch = [&](int v) { return Channel(v * f + (255.0 - v * f) * towardsWhite); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// A round pit: a steep wall from the rim down, then a shallow bowl, so that
// its upper left lies in shadow and its lower right catches the light.
double Pit(double r, double radius, double wall)
{
    if (r >= radius + wall)
        return 0.0;
    if (r >= radius)
        return 0.7 * Smoothstep(radius + wall, radius, r);
    const double u = r / radius;
    return 0.7 + 0.45 * (1.0 - u * u);
}

// Height of the cell's surface at a point (cell pixels, continuous): a raised
// tile with a bevelled edge, three round holes, and for a junction the grooves
// that join them. depth
// tells how far below the surface the point lies (0 on top, about 1 deep down).
double SurfaceHeight(double px, double py, bool junction, double& depth)
{
    const double edge = std::min({px, py, Cell - px, Cell - py});
    const double h = 0.9 * Smoothstep(0.0, 3.0, edge);
    double pit = 0.0;
    for (int s = 0; s < 3; ++s) {
        const double cx = SlotLeft[s] + 4.5, cy = SlotTop[s] + 4.5;
        pit = std::max(pit, Pit(std::hypot(px - cx, py - cy), 3.9, 0.9));
    }
    if (junction) {
        // A T joining the holes: under the bar from hole to hole, then down the
        // middle of the V to the third hole. Both run clear of the rectangles the
        // cursor is drawn and erased in, so erasing never cuts a groove.
        const double d = std::min({SegmentDistance(px, py, 12.0, 11.0, 28.0, 11.0),
                                   SegmentDistance(px, py, 20.0, 11.0, 20.0, 28.0)});
        pit = std::max(pit, 0.75 * Pit(d, 0.9, 0.8));
    }
    depth = pit / 1.15;
    return h - pit;
}

// The rectangles the board view draws the cursor in and erases it from, whole,
// with the plain cell's picture: the bar, the corner pixels, the strokes and their tips.
bool InCursorPiece(int x, int y)
{
    for (const TCursorPiece& p : CursorPieces)
        if (x >= p.dx && x < p.dx + p.w && y >= p.dy && y < p.dy + p.h)
            return true;
    return false;
}

}  // namespace

bool TGameAreaSheet::IsCursorCorner(int x, int y) { return y == 12 && (x == 10 || x == 30); }


bool TGameAreaSheet::IsCursorPixel(int x, int y)
{
    if (y >= 7 && y <= 9 && x >= 13 && x <= 27)
        return true;
    if (IsCursorCorner(x, y))
        return true;
    // The left stroke; the right one is its mirror image about column 20.
    const int lx = x <= 20 ? x : Cell - x;
    if (y >= 13 && y <= 28) {
        const int right = 10 + (y - 13) / 2;
        return lx >= right - 2 && lx <= right;
    }
    if (y == 29)
        return lx == 15 || lx == 16;
    if (y == 30)
        return lx == 16;
    return false;
}

bool TGameAreaSheet::InSlotSquare(int x, int y)
{
    for (int s = 0; s < 3; ++s)
        if (x >= SlotLeft[s] && x < SlotLeft[s] + SlotSize && y >= SlotTop[s] && y < SlotTop[s] + SlotSize)
            return true;
    return false;
}

void TGameAreaSheet::PaintCell(QImage& sheet, int left, int top, bool junction, int scale)
{
    // The height map is continuous, so 2x samples the same surface twice as finely.
    constexpr int Over = 4;
    const double step = 1.0 / Over;
    const double lx = -0.5, ly = -0.7, lz = 0.5;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < Cell * scale; ++y) {
        for (int x = 0; x < Cell * scale; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Over; ++sy) {
                for (int sx = 0; sx < Over; ++sx) {
                    const double px = (x + (sx + 0.5) * step) / scale, py = (y + (sy + 0.5) * step) / scale;
                    double depth = 0, unused = 0;
                    const double hx = SurfaceHeight(px + 0.25, py, junction, unused) - SurfaceHeight(px - 0.25, py, junction, unused);
                    const double hy = SurfaceHeight(px, py + 0.25, junction, unused) - SurfaceHeight(px, py - 0.25, junction, unused);
                    SurfaceHeight(px, py, junction, depth);
                    // Surface normal from the slope of the height, lit from the upper left.
                    const double nx = -hx * 3.0, ny = -hy * 3.0, nz = 1.0;
                    const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
                    const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / (nn * ln));
                    const double vertical = 1.08 - 0.16 * (py / Cell);
                    const double albedo = (1.0 - 0.45 * depth) * vertical;
                    const double shade = albedo * (0.30 + 1.0 * diffuse);
                    r += qRed(ArtColours::Board) * shade;
                    g += qGreen(ArtColours::Board) * shade;
                    b += qBlue(ArtColours::Board) * shade;
                }
            }
            constexpr double n = Over * Over;
            const double grain = 1.0 + 0.05 * Grain(x, y);
            // The seam: a dark line on the right and bottom edge, so cells read as tiles.
            const double seam = (x / scale == Cell - 1 || y / scale == Cell - 1) ? 0.55 : 1.0;
            sheet.setPixel(left + x, top + y,
                           qRgb(Channel(r / n * grain * seam), Channel(g / n * grain * seam), Channel(b / n * grain * seam)));
        }
    }
}

bool TGameAreaSheet::IsCursorPixelAt2x(int x, int y)
{
    const int lx = x / 2, ly = y / 2;
    if (!IsCursorPixel(lx, ly))
        return false;
    if (ly < 13)
        return true;  // the bar and the corner pixels are whole
    // The strokes: where 1x steps two pixels every four rows, 2x steps one every
    // two, five pixels wide, inside the 1x stroke; the tip narrows to a point.
    // The right stroke is the mirror image about the middle of column 20.
    const int mx = x <= 40 ? x : 81 - x;
    const int left = 16 + (y - 26) / 2;
    const int right = y < 58 ? left + 4 : 33;
    return mx >= left && mx <= right;
}

void TGameAreaSheet::PaintCursor(QImage& sheet, int top, QRgb colour)
{
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            if (!IsCursorPixel(x, y))
                continue;
            double factor = 1.0, white = 0.0;
            if (y <= 9 && !IsCursorCorner(x, y)) {
                // The bar: a bright top edge, the body, a shaded underside.
                factor = y == 7 ? 1.0 : y == 8 ? 0.92 : 0.66;
                white = y == 7 ? 0.45 : y == 8 ? 0.12 : 0.0;
            } else if (!IsCursorCorner(x, y)) {
                // A stroke: lit on its left, shaded on its right, darker toward the tip.
                const int lx = x <= 20 ? x : Cell - x;
                int right = 10 + (y - 13) / 2;
                if (y >= 29)
                    right = 16;
                const int column = x <= 20 ? 2 - (right - lx) : right - lx;  // 0 = leftmost on screen
                factor = (column == 0 ? 1.0 : column == 1 ? 0.9 : 0.62) * (1.0 - 0.18 * (y - 13) / 17.0);
                white = column == 0 ? 0.38 : column == 1 ? 0.08 : 0.0;
            } else {
                factor = 0.95;
                white = 0.2;
            }
            sheet.setPixel(x, top + y, Scale(colour, factor, white));
        }
    }
}

void TGameAreaSheet::PaintCursorAt2x(QImage& sheet, int top, QRgb colour)
{
    // The same light as at 1x, in twice as many steps: the bar's bright top edge
    // fades into its shaded underside, a stroke is lit on its left.
    constexpr double BarFactor[6] = {1.0, 1.0, 0.95, 0.9, 0.76, 0.6};
    constexpr double BarWhite[6] = {0.55, 0.35, 0.16, 0.08, 0.0, 0.0};
    constexpr double StrokeFactor[5] = {1.0, 0.97, 0.9, 0.76, 0.6};
    constexpr double StrokeWhite[5] = {0.45, 0.24, 0.08, 0.0, 0.0};
    for (int y = 0; y < 2 * Cell; ++y) {
        for (int x = 0; x < 2 * Cell; ++x) {
            if (!IsCursorPixelAt2x(x, y))
                continue;
            double factor = 1.0, white = 0.0;
            if (IsCursorCorner(x / 2, y / 2)) {
                const int d = x % 2 + y % 2;  // 0 upper left .. 2 lower right
                factor = d == 0 ? 1.0 : d == 1 ? 0.95 : 0.82;
                white = d == 0 ? 0.35 : d == 1 ? 0.2 : 0.04;
            } else if (y < 26) {
                factor = BarFactor[y - 14];
                white = BarWhite[y - 14];
            } else {
                const int mx = x <= 40 ? x : 81 - x;
                const int left = 16 + (y - 26) / 2;
                const int width = (y < 58 ? left + 4 : 33) - left + 1;
                const int column = x <= 40 ? mx - left : width - 1 - (mx - left);  // 0 = leftmost on screen
                const int shade = width == 5 ? column : column * 4 / std::max(1, width - 1);
                factor = StrokeFactor[shade] * (1.0 - 0.18 * (y / 2.0 - 13) / 17.0);
                white = StrokeWhite[shade];
            }
            sheet.setPixel(x, top + y, Scale(colour, factor, white));
        }
    }
}

QImage TGameAreaSheet::Paint(int scale)
{
    const int s = scale;
    QImage sheet(Width * s, Height * s, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0, 0));
    auto cursorPixel = [s](int x, int y) { return s == 1 ? IsCursorPixel(x, y) : IsCursorPixelAt2x(x, y); };
    auto disc9 = [s](int x, int y) { return s == 1 ? InDisc9(x, y) : InDisc9At2x(x, y); };
    auto disc7 = [s](int x, int y) { return s == 1 ? InDisc7(x, y) : InDisc7At2x(x, y); };

    // Cursor mask: white, the cursor black.
    for (int y = 0; y < Cell * s; ++y)
        for (int x = 0; x < Cell * s; ++x)
            sheet.setPixel(CursorMaskX * s + x, CursorMaskY * s + y,
                           cursorPixel(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    PaintCell(sheet, OrdinaryCellX * s, OrdinaryCellY * s, false, s);
    PaintCell(sheet, JunctionCellX * s, JunctionCellY * s, true, s);
    // Where the cursor and the slots are drawn from the plain cell's picture, the
    // junction must look the same, or erasing a cursor or emptying a slot on a
    // junction would leave plain-cell pixels behind. The cursor is erased in whole
    // rectangles, so it is they, not only the cursor's own pixels, that must match.
    for (int y = 0; y < Cell * s; ++y)
        for (int x = 0; x < Cell * s; ++x)
            if (InCursorPiece(x / s, y / s) || InSlotSquare(x / s, y / s))
                sheet.setPixel(JunctionCellX * s + x, JunctionCellY * s + y,
                               sheet.pixel(OrdinaryCellX * s + x, OrdinaryCellY * s + y));

    for (int k = 0; k < 4; ++k)
        TLumoBall::PaintSprite(sheet, LumoX * s, LumoY(k + 1) * s, SlotSize * s, 4.45 * s, ArtColours::Seat[k], disc9);
    for (int y = 0; y < SlotSize * s; ++y)
        for (int x = 0; x < SlotSize * s; ++x)
            sheet.setPixel(LumoMaskX * s + x, LumoMaskY * s + y, disc9(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    TLumoBall::PaintSprite(sheet, OwnerDotX * s, OwnerDotY * s, OwnerDotSize * s, 3.45 * s, ArtColours::Owner, disc7);
    for (int y = 0; y < OwnerDotSize * s; ++y)
        for (int x = 0; x < OwnerDotSize * s; ++x)
            sheet.setPixel(OwnerDotMaskX * s + x, OwnerDotMaskY * s + y,
                           disc7(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    auto cursor = [&sheet, s](int top, QRgb colour) {
        if (s == 1)
            PaintCursor(sheet, top, colour);
        else
            PaintCursorAt2x(sheet, 2 * top, colour);
    };
    for (int k = 0; k < 4; ++k)
        cursor(SeatCursorY(k + 1), ArtColours::Seat[k]);
    cursor(NotAllowedCursorY, ArtColours::NotAllowed);
    cursor(NotAllowedCursorY + FixedCellCursorOffset, ArtColours::Owner);
    return sheet;
}
