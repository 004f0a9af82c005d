#pragma once

// A width and a height in pixels.
struct TSize {
    int cx = 0;
    int cy = 0;

    constexpr TSize() = default;
    constexpr TSize(int w, int h) : cx(w), cy(h) {}

    constexpr bool operator==(const TSize&) const = default;
};
