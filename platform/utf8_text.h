#pragma once

// Cutting UTF-8 texts into fixed-size buffers. Internal to platform/.

#include <cstddef>
#include <string_view>

// The length of the longest start of text that has at most maxBytes bytes
// and ends on a character boundary.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);
// Copies text into buffer of bufferSize bytes (terminator included), cut on a
// character boundary; returns the bytes copied. Nothing when bufferSize <= 0.
int CopyUtf8(std::string_view text, char* buffer, int bufferSize);
