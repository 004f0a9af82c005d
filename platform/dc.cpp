#include "platform/dc.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"

namespace {

quint32 Combine(quint32 dst, quint32 src, DWORD rop)
{
    switch (rop) {
    case SRCAND: return dst & src;
    case SRCPAINT: return dst | src;
    case SRCINVERT: return (dst ^ src) | 0xff000000u;
    case NOTSRCCOPY: return ~src | 0xff000000u;
    case BLACKNESS: return 0xff000000u;
    case WHITENESS: return 0xffffffffu;
    default: return src;  // SRCCOPY
    }
}

bool UsesSource(DWORD rop) { return rop != BLACKNESS && rop != WHITENESS; }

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
    QImage& dst = dstBitmap->Image();
    const TBitmap* srcBitmap = UsesSource(rop) ? source.Surface() : nullptr;
    if (UsesSource(rop) && (!srcBitmap || !srcBitmap->IsValid()))
        return false;

    // Clip the rectangle to both surfaces, moving source and destination together.
    int dx = x, dy = y, sx = sourceX, sy = sourceY, cw = w, ch = h;
    auto clip = [&](int& a, int& b, int& len, int limitA, int limitB) {
        const int shift = std::max({0, -a, srcBitmap ? -b : 0});
        a += shift;
        b += shift;
        len -= shift;
        len = std::min(len, limitA - a);
        if (srcBitmap)
            len = std::min(len, limitB - b);
    };
    const QImage* src = srcBitmap ? &srcBitmap->Image() : nullptr;
    clip(dx, sx, cw, dst.width(), src ? src->width() : 0);
    clip(dy, sy, ch, dst.height(), src ? src->height() : 0);
    if (cw <= 0 || ch <= 0)
        return true;

    // Copying within one surface: take the source first, as if from elsewhere.
    std::vector<quint32> copy;
    const bool same = src == &dst;
    if (same) {
        copy.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
        for (int r = 0; r < ch; ++r)
            std::memcpy(&copy[static_cast<std::size_t>(r) * static_cast<std::size_t>(cw)],
                        reinterpret_cast<const quint32*>(src->constScanLine(sy + r)) + sx, sizeof(quint32) * static_cast<std::size_t>(cw));
    }
    for (int r = 0; r < ch; ++r) {
        auto* d = reinterpret_cast<quint32*>(dst.scanLine(dy + r)) + dx;
        const quint32* s = nullptr;
        if (same)
            s = &copy[static_cast<std::size_t>(r) * static_cast<std::size_t>(cw)];
        else if (src)
            s = reinterpret_cast<const quint32*>(src->constScanLine(sy + r)) + sx;
        if (rop == SRCCOPY && s) {
            std::memcpy(d, s, sizeof(quint32) * static_cast<std::size_t>(cw));
            continue;
        }
        for (int c = 0; c < cw; ++c)
            d[c] = Combine(d[c], s ? s[c] : 0, rop);
    }
    Changed(TRect(dx, dy, dx + cw, dy + ch));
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
    const quint32 value = 0xff000000u | (static_cast<quint32>(GetRValue(color)) << 16) |
                          (static_cast<quint32>(GetGValue(color)) << 8) | GetBValue(color);
    for (int y = t; y < b; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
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
