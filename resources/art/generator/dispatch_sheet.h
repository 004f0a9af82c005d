#pragma once

#include <QImage>

#include "screen/dispatch_sheet_regions.h"

// The side panel's sprite sheet, 148 x 248: the background tile, the Start button
// (mask, face with its grey caption, orange caption), the gauge frame with its
// mask, the gauge strips, the bar frames, the seat bars in their dim and lit looks,
// the two check overlays and the waiting stripes, each at its place in
// screen/dispatch_sheet_regions.h, where the panel copies it from; at 2x
// (296 x 496) every region sits at twice its place and size.
class TDispatchSheet {
public:
    static constexpr int Width = DispatchSheet::Width;
    static constexpr int Height = DispatchSheet::Height;

    static QImage Paint(int scale = 1);

    // The Start button's opaque area inside its 80 x 40 mask: the oval traced by
    // the button's hit rectangles (as the button itself places them: one pixel to
    // the right), with each row's gaps filled.
    static bool InStartButton(int x, int y);
    // The same at 2x (160 x 80): inside the 1x area, with its steps rounded off.
    static bool InStartButtonAt2x(int x, int y);

private:
    static void PaintBackground(QImage& sheet, int scale);
    static void PaintStartButton(QImage& sheet, int scale);
    static void PaintGaugeFrame(QImage& sheet, int scale);
    static void PaintGaugeStrips(QImage& sheet, int scale);
    static void PaintBarFrames(QImage& sheet, int scale);
    static void PaintBars(QImage& sheet, int scale);
};
