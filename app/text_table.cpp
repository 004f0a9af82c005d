#include "app/text_table.h"

#include <cctype>
#include <cstring>

#include "app/languages.h"
#include "app/utf8_cut.h"
#include "platform/regular_file.h"

char TextTable::Table[TextTable::Entries][TextTable::EntrySize] = {};

namespace {

// The most a file of 150 records can hold: a length field and a body of at
// most 999 characters each, every character possibly a CR and LF pair. The
// rest of a larger file is never read.
constexpr std::size_t LongestFile = TextTable::Entries * (3 + 999) * 2;

// The file as a text-mode read sees it: a carriage return before a line feed
// is dropped and a byte 0x1A ends the data. The record lengths count
// characters after this translation, so it has to happen before parsing.
std::string TextMode(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\x1a')
            break;
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text.push_back(raw[i]);
    }
    return text;
}

// The decimal conversion of the length field: leading blanks skipped, an
// optional sign, digits up to the first non-digit. False when no digit follows.
bool ParseLength(const char* field, int& length)
{
    int i = 0;
    while (i < 3 && std::isspace(static_cast<unsigned char>(field[i])))
        ++i;
    bool negative = false;
    if (i < 3 && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    if (i >= 3 || !std::isdigit(static_cast<unsigned char>(field[i])))
        return false;
    int value = 0;
    while (i < 3 && std::isdigit(static_cast<unsigned char>(field[i])))
        value = value * 10 + (field[i++] - '0');
    length = negative ? -value : value;
    return true;
}

}  // namespace

bool TextTable::Load(int language)
{
    return LoadFile(FileName(language));
}

bool TextTable::LoadFile(const std::string& fileName)
{
    std::string raw;
    if (ReadRegularFile(fileName.c_str(), LongestFile, raw) != TReadResult::Read)
        return false;
    LoadBytes(raw);
    return true;
}

void TextTable::LoadBytes(std::string_view raw)
{
    const std::string data = TextMode(raw);
    Clear();
    std::size_t at = 0;
    for (int k = 0; k < Entries && data.size() - at >= 3; ++k) {
        int n = 0;
        // A length that is no number, zero or negative leaves no way to find
        // where the next record starts: loading stops, so nothing lands in the
        // wrong entry. The entries from k on stay empty.
        if (!ParseLength(data.data() + at, n) || n <= 0)
            break;
        at += 3;

        // The body is n characters; the last one is the record's end, not text.
        // A body cut short by the end of the file keeps all it has.
        const std::size_t available = data.size() - at;
        const std::size_t body = static_cast<std::size_t>(n);
        const std::size_t textLength = body <= available ? body - 1 : available;
        const char* text = data.data() + at;
        at += body <= available ? body : available;

        // A record longer than an entry keeps its first 149 bytes, cut on a
        // character boundary; its whole body is still consumed, so the next
        // record is found where the file puts it.
        const std::size_t kept = Utf8CutLength(text, textLength, EntrySize - 1);
        std::memcpy(Table[k], text, kept);
        Table[k][kept] = '\0';
    }
}

const char* TextTable::Text(int k)
{
    if (k < 0 || k >= Entries)
        return "";
    return Table[k];
}

const char* TextTable::FileName(int language)
{
    return LanguageInfo(language).DataFile;
}

void TextTable::Clear()
{
    std::memset(Table, 0, sizeof Table);
}
