#include "platform/dc.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

#include "platform/bitmap.h"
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
    const TPixelPlane target = WritablePlane(dstBitmap->Image());
    TPixelPlane from;
    if (srcBitmap)
        from = srcBitmap == dstBitmap ? target : ReadPlane(srcBitmap->Image());
    const TRect changed =
        RasterOp(target, TRect(x, y, x + w, y + h), srcBitmap ? &from : nullptr, TPoint(sourceX, sourceY), rop);
    if (!changed.IsEmpty())
        Changed(changed);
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
    QImage& image = s->Image();
    const int l = std::max(0, rect.left), t = std::max(0, rect.top);
    const int r = std::min(image.width(), rect.right), b = std::min(image.height(), rect.bottom);
    if (l >= r || t >= b)
        return true;
    const std::uint32_t value = 0xff000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                               (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    const TPixelPlane plane = WritablePlane(image);
    for (int y = t; y < b; ++y) {
        std::uint32_t* line = plane.Bits + y * plane.Stride;
        std::fill(line + l, line + r, value);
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
