#pragma once

#include <cstdarg>
#include <cstdio>

// The debug trace, the file "Trace.log" in the current directory. Each call opens
// the file and closes it again before it returns, so the stream it is given is
// null between calls.
namespace TraceLog {

// The longest line, in bytes; a longer one is cut on a character boundary.
inline constexpr int LineLimit = 255;

// Creates the file, or empties it.
void Reset(std::FILE*& file);

// Appends exactly the formatted values, without a line end. The format is
// checked against the values by the compiler, and only a string literal of the
// program passes as one, so a text read from a file can never be a format.
[[gnu::format(printf, 2, 0)]] void Append(std::FILE*& file, const char* format, std::va_list values);

}  // namespace TraceLog
