#pragma once

// A point in pixels (client or screen coordinates, as the call says).
struct TPoint {
    int x = 0;
    int y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int px, int py) : x(px), y(py) {}

    constexpr bool operator==(const TPoint&) const = default;
};
