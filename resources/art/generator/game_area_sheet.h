#pragma once

#include <QImage>

#include "screen/game_area_sheet_regions.h"

// The board's sprite sheet, 98 x 320 (196 x 640 at 2x, every region at twice
// its place and size): the cell mask, the cursor mask, the plain
// and the junction cell, the four lumos with their mask, the owner's dot with its
// mask, and the six cursor pictures, each at its place in
// screen/game_area_sheet_regions.h, where the board view copies it from.
class TGameAreaSheet {
public:
    static constexpr int Width = GameAreaSheet::Width;
    static constexpr int Height = GameAreaSheet::Height;

    // True-colour picture at scale 1 or 2; the caller reduces the 1x sheet to 256
    // colours.
    static QImage Paint(int scale = 1);

private:
    // The pixels of a 40 x 40 cell that the cursor covers: a bar over a V of two
    // thick strokes, and two corner pixels at the bar's ends.
    static bool IsCursorPixel(int x, int y);
    static bool IsCursorCorner(int x, int y);
    // The cursor's pixels of a 80 x 80 cell at 2x: smoother strokes, all inside
    // the 1x cursor, so the rectangles it is drawn and erased in still hold it.
    static bool IsCursorPixelAt2x(int x, int y);

    // Whether (x, y) of a cell lies in one of the three 9 x 9 slot squares.
    static bool InSlotSquare(int x, int y);

    static void PaintCell(QImage& sheet, int left, int top, bool junction, int scale);
    static void PaintCursor(QImage& sheet, int top, QRgb colour);
    static void PaintCursorAt2x(QImage& sheet, int top, QRgb colour);
};
