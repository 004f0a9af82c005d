#pragma once

#include "platform/rect.h"

// Dialog units to pixels: x px = x * BaseX / 4, y px = y * BaseY / 8 (rounded),
// where BaseX is the average width of A-Z and a-z and BaseY the line height of
// the font the dialog really uses, so a template keeps its proportions and its
// texts fit whatever the font.
class TDialogUnits {
public:
    constexpr TDialogUnits(int baseX, int baseY) : BaseXUnits(baseX), BaseYUnits(baseY) {}

    // Measured from the substitute font the layer uses for that template font
    // (see platform/README.md).
    static TDialogUnits ForFont(const char* face, int pointSize);

    int BaseX() const { return BaseXUnits; }
    int BaseY() const { return BaseYUnits; }
    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    // A rectangle given as x, y, w, h in dialog units, in pixels; the right and
    // bottom edges are converted as points, as Windows does.
    TRect ToPixels(int x, int y, int w, int h) const;

private:
    int BaseXUnits;
    int BaseYUnits;
};
