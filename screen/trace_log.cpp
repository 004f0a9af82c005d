/*
 * Formats each trace line in memory, cuts it to the limit, then opens the file, writes and closes
 * it, so a finished line is on disk after each call.
 */
#include "screen/trace_log.h"

#include <cstddef>
#include <string>

#include "app/utf8_cut.h"

namespace {
constexpr const char* FileName = "Trace.log";

[[gnu::format(printf, 1, 0)]] std::string FormatLine(const char* format, std::va_list values)
{
    std::va_list again;
    // The measuring pass uses up values, so the writing pass needs its own copy.
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    if (length < 0) {
        va_end(again);
        return {};
    }
    // Formatted in full first, so that the cut can fall on a character boundary.
    std::string full(static_cast<std::size_t>(length), '\0');
    // The extra byte is the terminator, which lands on the string's own closing null.
    std::vsnprintf(full.data(), full.size() + 1, format, again);
    va_end(again);
    full.resize(Utf8CutLength(full.data(), full.size(), TraceLog::LineLimit));
    return full;
}
}  // namespace

void TraceLog::Reset(std::FILE*& file)
{
    file = std::fopen(FileName, "w+");
    if (file)
        std::fclose(file);
    file = nullptr;
}

void TraceLog::Append(std::FILE*& file, const char* format, std::va_list values)
{
    const std::string line = FormatLine(format, values);
    file = std::fopen(FileName, "a");
    if (!file)
        return;
    std::fputs(line.c_str(), file);
    std::fclose(file);
    file = nullptr;
}
