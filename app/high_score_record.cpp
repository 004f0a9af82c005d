#include "app/high_score_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/utf8_cut.h"

namespace {

// The decimal number at the start of a field, leading blanks skipped, read no
// further than the field: a damaged record cannot lead the read astray.
int FieldNumber(const char* field, int size)
{
    int i = 0;
    while (i < size && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    int value = 0;
    while (i < size && std::isdigit(static_cast<unsigned char>(field[i])))
        value = value * 10 + (field[i++] - '0');
    return negative ? -value : value;
}

}  // namespace

HighScoreRecord HighScoreRecord::Make(const char* name, int level, int timeCode, int score)
{
    timeCode = std::clamp(timeCode, 0, LongestTime);
    score = std::clamp(score, 0, HighestScore);
    level = std::clamp(level, 0, 9);

    HighScoreRecord record;
    const std::size_t nameLength = Utf8CutLength(name, std::strlen(name), NameSize);
    std::memcpy(record.Bytes, name, nameLength);

    // snprintf writes each field's terminator itself; the buffers are one
    // byte longer than the digits so nothing is ever cut.
    char field[40];
    std::snprintf(field, sizeof field, "%d", level);
    std::memcpy(record.Bytes + 10, field, 2);
    std::snprintf(field, sizeof field, "%d%2d%2d", timeCode / 10000, timeCode % 10000 / 100, timeCode % 100);
    std::memcpy(record.Bytes + 12, field, 6);
    std::snprintf(field, sizeof field, "%4d", score);
    std::memcpy(record.Bytes + 18, field, 5);
    return record;
}

std::string HighScoreRecord::Name() const
{
    const char* end = static_cast<const char*>(std::memchr(Bytes, 0, NameSize));
    return std::string(Bytes, end ? end - Bytes : NameSize);
}

int HighScoreRecord::Level() const
{
    return FieldNumber(Bytes + 10, 2);
}

int HighScoreRecord::Time() const
{
    // "0 845" is 0 h 8 min 45 s: the padding blanks stand for zeros.
    char digits[5];
    for (int i = 0; i < 5; ++i)
        digits[i] = Bytes[12 + i] == ' ' ? '0' : Bytes[12 + i];
    return FieldNumber(digits, 5);
}

int HighScoreRecord::Score() const
{
    return FieldNumber(Bytes + 18, 5);
}

bool HighScoreRecord::GoesBefore(int score, int level, int timeCode) const
{
    const int recordScore = Score();
    if (recordScore != score)
        return recordScore < score;
    const int recordLevel = Level();
    if (recordLevel != level)
        return recordLevel < level;
    return Time() >= timeCode;
}
