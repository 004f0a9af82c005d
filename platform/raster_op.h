#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/rect.h"
#include "platform/win_types.h"

// A block of 32-bit pixels in memory, in device pixels: the first row and the
// distance from one row to the next, counted in pixels.
struct TPixelPlane {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;
    int Width = 0;
    int Height = 0;
};

// The raster operation rop from source onto target: the rectangle `area` of
// target (device pixels) gets the pixels of source starting at sourcePoint,
// combined bit for bit with what target holds. The rectangle is clipped to both
// planes, source and target moving together; source may be target itself, with
// the areas overlapping (the source is read as it was before). A rop that uses
// no source (BLACKNESS, WHITENESS) ignores it. Returns the rectangle of target
// that changed, empty when nothing did. Callers that work in logical pixels
// scale both rectangles to device pixels in front of this.
TRect RasterOp(const TPixelPlane& target, const TRect& area, const TPixelPlane* source, const TPoint& sourcePoint,
               DWORD rop);

// Whether rop reads a source.
bool RasterOpUsesSource(DWORD rop);
