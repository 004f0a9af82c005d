#include "platform/dc.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/pixel_ratio.h"
#include "platform/raster_op.h"

namespace {

// The pixels of a surface as a plane; taking the bits of the writable image
// detaches it once here, not on every row.
TPixelPlane WritablePlane(QImage& image)
{
    return TPixelPlane{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
                       image.height()};
}

TPixelPlane ReadPlane(const QImage& image)
{
    // Only read through: RasterOp writes the target alone.
    return TPixelPlane{const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image.constBits())),
                       image.bytesPerLine() / 4, image.width(), image.height()};
}

// The logical area (inside the bitmap) of a bitmap as device pixels of another
// ratio, each one the source's device pixel nearest to it: a 1x picture on a 2x
// surface covers each logical pixel with one colour, a 2x one on a 1x surface
// gives each logical pixel its upper-left device pixel.
QImage Resampled(const TBitmap& bitmap, const TRect& area, int ratio)
{
    const QImage& from = bitmap.Image();
    const int own = bitmap.Ratio();
    QImage image(area.Width() * ratio, area.Height() * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from.constScanLine((area.top * ratio + y) * own / ratio));
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = in[(area.left * ratio + x) * own / ratio];
    }
    return image;
}

}  // namespace

TDC::~TDC() = default;

void TDC::Changed(const TRect& rect) { (void)rect; }

bool TDC::IsValid() const
{
    const TBitmap* s = Surface();
    return s && s->IsValid();
}

TSize TDC::GetSize() const
{
    const TBitmap* s = Surface();
    return s ? TSize(s->Width(), s->Height()) : TSize();
}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& source, int sourceX, int sourceY, DWORD rop)
{
    TBitmap* dstBitmap = Surface();
    if (!dstBitmap || !dstBitmap->IsValid() || w <= 0 || h <= 0)
        return false;
    const TBitmap* srcBitmap = RasterOpUsesSource(rop) ? source.Surface() : nullptr;
    if (RasterOpUsesSource(rop) && (!srcBitmap || !srcBitmap->IsValid()))
        return false;
    // The game speaks logical pixels; the raster operation works on the device
    // pixels of the target's ratio, where each logical pixel is a whole block, so
    // AND and OR stay exact at 2x. A source held at another ratio (a picture
    // without 2x art) is first brought to the target's, only the part that lies
    // inside it, the destination moving along.
    const int ratio = dstBitmap->Ratio();
    TRect area = ToDevice(TRect(x, y, x + w, y + h), ratio);
    TPoint sourcePoint(sourceX * ratio, sourceY * ratio);
    const QImage* sourceImage = srcBitmap ? &srcBitmap->Image() : nullptr;
    QImage resampled;
    if (srcBitmap && srcBitmap->Ratio() != ratio) {
        const int left = std::max(sourceX, 0), top = std::max(sourceY, 0);
        const int right = std::min(sourceX + w, srcBitmap->Width()), bottom = std::min(sourceY + h, srcBitmap->Height());
        if (left >= right || top >= bottom)
            return true;
        resampled = Resampled(*srcBitmap, TRect(left, top, right, bottom), ratio);
        sourceImage = &resampled;
        area = ToDevice(TRect(x + left - sourceX, y + top - sourceY, x + right - sourceX, y + bottom - sourceY), ratio);
        sourcePoint = TPoint(0, 0);
    }
    const TPixelPlane target = WritablePlane(dstBitmap->Image());
    TPixelPlane from;
    if (sourceImage)
        from = srcBitmap == dstBitmap ? target : ReadPlane(*sourceImage);
    const TRect changed = RasterOp(target, area, sourceImage ? &from : nullptr, sourcePoint, rop);
    if (!changed.IsEmpty())
        Changed(ToLogical(changed, ratio));
    return true;
}

bool TDC::BitBlt(const TRect& destination, const TDC& source, const TPoint& sourcePoint, DWORD rop)
{
    return BitBlt(destination.left, destination.top, destination.Width(), destination.Height(), source, sourcePoint.x,
                  sourcePoint.y, rop);
}

bool TDC::FillRect(const TRect& rect, COLORREF color)
{
    TBitmap* s = Surface();
    if (!s || !s->IsValid())
        return false;
    const int l = std::max(0, rect.left), t = std::max(0, rect.top);
    const int r = std::min(s->Width(), rect.right), b = std::min(s->Height(), rect.bottom);
    if (l >= r || t >= b)
        return true;
    const std::uint32_t value = 0xff000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                               (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    const TPixelPlane plane = WritablePlane(s->Image());
    const TRect device = ToDevice(TRect(l, t, r, b), s->Ratio());
    for (int y = device.top; y < device.bottom; ++y) {
        std::uint32_t* line = plane.Bits + y * plane.Stride;
        std::fill(line + device.left, line + device.right, value);
    }
    Changed(TRect(l, t, r, b));
    return true;
}

COLORREF TDC::GetPixel(int x, int y) const
{
    const TBitmap* s = Surface();
    return s ? s->GetPixel(x, y) : CLR_INVALID;
}

COLORREF TDC::SetPixel(int x, int y, COLORREF color)
{
    TBitmap* s = Surface();
    if (!s || !s->SetPixel(x, y, color))
        return CLR_INVALID;
    Changed(TRect(x, y, x + 1, y + 1));
    return color;
}
