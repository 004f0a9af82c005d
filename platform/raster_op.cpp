#include "platform/raster_op.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win_styles.h"

namespace {

constexpr std::uint32_t Opaque = 0xff000000u;

// The row loops in a wide-vector version too where the processor has one,
// chosen once at load time; memcpy does the same for SRCCOPY.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUORVANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define QUORVANE_WIDE_VECTORS
#endif

// One row: n pixels of s onto d. Plain loops over restrict pointers, so the
// compiler makes them wide; the operations keep the alpha byte at 0xff.
template <typename Op>
void Rows(std::uint32_t* d, std::ptrdiff_t dStride, const std::uint32_t* s, std::ptrdiff_t sStride, int n, int rows,
          Op op)
{
    for (int r = 0; r < rows; ++r, d += dStride, s += sStride) {
        std::uint32_t* __restrict dr = d;
        const std::uint32_t* __restrict sr = s;
        for (int c = 0; c < n; ++c)
            dr[c] = op(dr[c], sr[c]);
    }
}

void Fill(std::uint32_t* d, std::ptrdiff_t dStride, int n, int rows, std::uint32_t value)
{
    for (int r = 0; r < rows; ++r, d += dStride)
        std::fill(d, d + n, value);
}

QUORVANE_WIDE_VECTORS void Apply(std::uint32_t* d, std::ptrdiff_t dStride, const std::uint32_t* s, std::ptrdiff_t sStride, int n, int rows,
           DWORD rop)
{
    switch (rop) {
    case SRCAND:
        Rows(d, dStride, s, sStride, n, rows, [](std::uint32_t a, std::uint32_t b) { return a & b; });
        return;
    case SRCPAINT:
        Rows(d, dStride, s, sStride, n, rows, [](std::uint32_t a, std::uint32_t b) { return a | b; });
        return;
    case SRCINVERT:
        Rows(d, dStride, s, sStride, n, rows, [](std::uint32_t a, std::uint32_t b) { return (a ^ b) | Opaque; });
        return;
    case NOTSRCCOPY:
        Rows(d, dStride, s, sStride, n, rows, [](std::uint32_t, std::uint32_t b) { return ~b | Opaque; });
        return;
    case BLACKNESS:
        Fill(d, dStride, n, rows, Opaque);
        return;
    case WHITENESS:
        Fill(d, dStride, n, rows, 0xffffffffu);
        return;
    default:  // SRCCOPY, and any other code copies as SRCCOPY does
        for (int r = 0; r < rows; ++r, d += dStride, s += sStride)
            std::memcpy(d, s, sizeof(std::uint32_t) * static_cast<std::size_t>(n));
        return;
    }
}

// Moves a start below 0 up to 0 on both axes of one dimension, then cuts the
// length at both ends.
void Clip(int& a, int& b, int& length, int limitA, int limitB, bool hasSource)
{
    const int shift = std::max({0, -a, hasSource ? -b : 0});
    a += shift;
    b += shift;
    length -= shift;
    length = std::min(length, limitA - a);
    if (hasSource)
        length = std::min(length, limitB - b);
}

}  // namespace

bool RasterOpUsesSource(DWORD rop) { return rop != BLACKNESS && rop != WHITENESS; }

TRect RasterOp(const TPixelPlane& target, const TRect& area, const TPixelPlane* source, const TPoint& sourcePoint,
               DWORD rop)
{
    if (!RasterOpUsesSource(rop))
        source = nullptr;
    int dx = area.left, dy = area.top, w = area.Width(), h = area.Height();
    int sx = sourcePoint.x, sy = sourcePoint.y;
    const bool hasSource = source != nullptr;
    Clip(dx, sx, w, target.Width, hasSource ? source->Width : 0, hasSource);
    Clip(dy, sy, h, target.Height, hasSource ? source->Height : 0, hasSource);
    if (w <= 0 || h <= 0 || !target.Bits || (hasSource && !source->Bits))
        return TRect();

    std::uint32_t* d = target.Bits + dy * target.Stride + dx;
    const std::uint32_t* s = hasSource ? source->Bits + sy * source->Stride + sx : d;
    std::ptrdiff_t sStride = hasSource ? source->Stride : target.Stride;

    // Within one plane the rectangles may overlap: the source is taken out
    // first, so every pixel combines with the source as it was.
    std::vector<std::uint32_t> copy;
    if (hasSource && source->Bits == target.Bits) {
        const bool apart = sx + w <= dx || dx + w <= sx || sy + h <= dy || dy + h <= sy;
        if (!apart) {
            copy.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int r = 0; r < h; ++r)
                std::memcpy(&copy[static_cast<std::size_t>(r) * static_cast<std::size_t>(w)], s + r * sStride,
                            sizeof(std::uint32_t) * static_cast<std::size_t>(w));
            s = copy.data();
            sStride = w;
        }
    }
    Apply(d, target.Stride, s, sStride, w, h, rop);
    return TRect(dx, dy, dx + w, dy + h);
}
