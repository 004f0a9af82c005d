#pragma once

#include <cstddef>
#include <string_view>

#include "platform/utf8_text.h"

// The longest prefix of text[0..length) that holds at most maxBytes bytes and
// does not end inside a UTF-8 character: every cut of a name or an entry goes
// through here, so a cut never leaves half a character on screen. The rule is
// the layer's own, so game code and windows cut alike.
inline std::size_t Utf8CutLength(const char* text, std::size_t length, std::size_t maxBytes)
{
    return Utf8CutLength(std::string_view(text, length), maxBytes);
}
