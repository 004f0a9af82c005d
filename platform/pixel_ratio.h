#pragma once

#include "platform/rect.h"

// Device pixels per logical pixel. The game draws in logical pixels; on a
// screen of twice the density the layer holds bitmaps, back buffers and window
// images at 2x, from 2x art, so that every logical pixel is a block of device
// pixels. Internal to platform/.

// The ratio new bitmaps are held at: 2 when the screen's device-pixel ratio is
// above 1.5 (2x art is then the nearest), else 1 (1.25 and 1.5 use the 1x art,
// which the toolkit scales on the way to the screen). 1 before the toolkit runs.
int ScreenPixelRatio();

// A logical rectangle in device pixels of that ratio.
constexpr TRect ToDevice(const TRect& r, int ratio)
{
    return TRect(r.left * ratio, r.top * ratio, r.right * ratio, r.bottom * ratio);
}

// The logical rectangle that covers a device rectangle (rounded outwards).
constexpr TRect ToLogical(const TRect& r, int ratio)
{
    auto down = [ratio](int v) { return (v >= 0 ? v : v - ratio + 1) / ratio; };
    auto up = [ratio](int v) { return (v >= 0 ? v + ratio - 1 : v) / ratio; };
    return TRect(down(r.left), down(r.top), up(r.right), up(r.bottom));
}
