#pragma once

// The four compass letters in the order every walk over the board looks at
// them: north, east, south, west.
inline constexpr char Compass[4] = {'N', 'E', 'S', 'W'};

// The letter a walk came back by: the opposite of dir, or 0 for a letter that
// has none (the 'X' of a walk's first cell, which came from nowhere).
constexpr char Opposite(char dir)
{
    switch (dir) {
    case 'N': return 'S';
    case 'S': return 'N';
    case 'E': return 'W';
    case 'W': return 'E';
    default: return 0;
    }
}
