#include "platform/dialog_units.h"

#include <QFontMetrics>

#include <cmath>

#include "platform/layer_start.h"

namespace {

// x * numerator / denominator, rounded half away from zero, as Windows' MulDiv.
int MulDiv(int x, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(x) * numerator / denominator));
}

}  // namespace

TDialogUnits TDialogUnits::ForFont(const char* face, int pointSize)
{
    if (!EnsureLayerStarted())
        return TDialogUnits(6, 13);
    const QFontMetrics metrics(DialogFont(face, pointSize));
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average over the 52 letters, rounded the way Windows rounds it.
    const int baseX = (width / 26 + 1) / 2;
    return TDialogUnits(baseX > 0 ? baseX : 1, metrics.height() > 0 ? metrics.height() : 1);
}

int TDialogUnits::ToPixelsX(int x) const { return MulDiv(x, BaseXUnits, 4); }

int TDialogUnits::ToPixelsY(int y) const { return MulDiv(y, BaseYUnits, 8); }

TRect TDialogUnits::ToPixels(int x, int y, int w, int h) const
{
    return TRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(x + w), ToPixelsY(y + h));
}
