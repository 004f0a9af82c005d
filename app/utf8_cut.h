#pragma once

#include <cstddef>

// The longest prefix of text[0..length) that holds at most maxBytes bytes and
// does not end inside a UTF-8 character: every cut of a name or an entry goes
// through here, so a cut never leaves half a character on screen.
inline std::size_t Utf8CutLength(const char* text, std::size_t length, std::size_t maxBytes)
{
    if (length <= maxBytes)
        return length;
    std::size_t n = maxBytes;
    // A continuation byte (10xxxxxx) at the cut means the cut splits a character.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}
