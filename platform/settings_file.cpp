/*
 * Turns settings text into lines and back, keeping the lines it cannot read. Parse cuts the text
 * at newlines and hands each candidate line to ParseValueLine, whose helpers each eat their part
 * from the front of a string_view and report failure with false. Each line keeps its raw text
 * beside the optional parsed value, and the two must agree: Set changes both, and Format writes
 * only the text. Lookups go through LineOf, so Find, Values and Set agree on which of several
 * repeated names counts.
 */
#include "platform/settings_file.h"

#include <cstdint>

#include "platform/hex_digit.h"

namespace {

// The type number written as plain "hex:".
constexpr DWORD BinaryType = 3;

constexpr char Digits[] = "0123456789abcdef";

void SkipBlanks(std::string_view& s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
}

// Reads a quoted name and undoes the escapes QuoteName writes: \\, \" and \x with two hex digits.
// On failure s and name are left half used, so the caller must drop both. An empty name between
// the quotes is accepted.
bool ParseQuotedName(std::string_view& s, std::string& name)
{
    if (s.empty() || s.front() != '"')
        return false;
    s.remove_prefix(1);
    while (!s.empty() && s.front() != '"') {
        char c = s.front();
        s.remove_prefix(1);
        if (c != '\\') {
            name += c;
            continue;
        }
        if (s.empty())
            return false;
        char e = s.front();
        s.remove_prefix(1);
        if (e == '\\' || e == '"') {
            name += e;
        } else if (e == 'x' && s.size() >= 2 && HexDigitValue(s[0]) >= 0 && HexDigitValue(s[1]) >= 0) {
            // For \x1f the digits give 1 * 16 + 15 = 31, the byte 0x1f.
            name += static_cast<char>(HexDigitValue(s[0]) * 16 + HexDigitValue(s[1]));
            s.remove_prefix(2);
        } else {
            return false;
        }
    }
    // The loop also ends when the text runs out, and a name without its closing quote is no name.
    if (s.empty())
        return false;
    s.remove_prefix(1);
    return true;
}

// Takes "hex:" as type 3 and "hex(4):" as type 4, leaving s at the first byte of the data.
bool ParseType(std::string_view& s, DWORD& type)
{
    if (s.substr(0, 3) != "hex")
        return false;
    s.remove_prefix(3);
    type = BinaryType;
    if (!s.empty() && s.front() == '(') {
        s.remove_prefix(1);
        std::uint64_t number = 0;
        std::size_t digits = 0;
        // Ten digits hold any 32-bit number and cannot overflow the 64-bit sum. An eleventh digit
        // is left in s, where the test for ')' rejects it, and 4294967296 fails the range test.
        while (!s.empty() && s.front() >= '0' && s.front() <= '9' && digits < 10) {
            number = number * 10 + static_cast<unsigned>(s.front() - '0');
            s.remove_prefix(1);
            ++digits;
        }
        if (digits == 0 || number > 0xFFFFFFFFu || s.empty() || s.front() != ')')
            return false;
        s.remove_prefix(1);
        type = static_cast<DWORD>(number);
    }
    // A hand edit may put blanks before the colon as well as after it.
    SkipBlanks(s);
    if (s.empty() || s.front() != ':')
        return false;
    s.remove_prefix(1);
    return true;
}

// Reads pairs of hex digits parted by commas, with blanks allowed around each pair. Nothing after
// the colon is a valid value of no bytes, but a trailing comma fails, since a pair must follow
// each comma. Bytes read before a failure stay in data.
bool ParseBytes(std::string_view s, std::vector<BYTE>& data)
{
    SkipBlanks(s);
    if (s.empty())
        return true;
    while (true) {
        SkipBlanks(s);
        if (s.size() < 2 || HexDigitValue(s[0]) < 0 || HexDigitValue(s[1]) < 0)
            return false;
        data.push_back(static_cast<BYTE>(HexDigitValue(s[0]) * 16 + HexDigitValue(s[1])));
        s.remove_prefix(2);
        SkipBlanks(s);
        if (s.empty())
            return true;
        if (s.front() != ',')
            return false;
        s.remove_prefix(1);
    }
}

// One line: "name"=hex:01,02 or "name"=hex(4):01,00,00,00.
bool ParseValueLine(std::string_view line, TSettingsValue& value)
{
    SkipBlanks(line);
    if (!ParseQuotedName(line, value.Name))
        return false;
    SkipBlanks(line);
    if (line.empty() || line.front() != '=')
        return false;
    line.remove_prefix(1);
    SkipBlanks(line);
    return ParseType(line, value.Type) && ParseBytes(line, value.Data);
}

// The inverse of ParseQuotedName. Control characters become \x escapes, so a newline within a name
// cannot split its line: byte 0x0a is written as \x0a. Bytes from 0x80 up pass unchanged.
std::string QuoteName(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20 || u == 0x7f) {
            quoted += "\\x";
            quoted += Digits[u >> 4];
            quoted += Digits[u & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string FormatLine(const TSettingsValue& value)
{
    std::string text = QuoteName(value.Name);
    text += value.Type == BinaryType ? "=hex:" : "=hex(" + std::to_string(value.Type) + "):";
    for (std::size_t i = 0; i < value.Data.size(); ++i) {
        if (i)
            text += ',';
        text += Digits[value.Data[i] >> 4];
        text += Digits[value.Data[i] & 15];
    }
    return text;
}

}  // namespace

// Lengths are compared first, so the loop can index both names alike. "Size" equals "SIZE", while
// bytes above 0x7F must match exactly.
bool TSettingsFile::SameName(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

TSettingsFile TSettingsFile::Parse(std::string_view text)
{
    TSettingsFile file;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        // Without a newline cut is npos and substr takes the rest. A final newline starts no extra
        // empty line, and a last line without one gains it in Format.
        TLine line{std::string(text.substr(0, cut)), std::nullopt};
        text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
        std::string_view content = line.Text;
        // Only the view used for parsing loses the carriage return; the kept text still has it, so
        // untouched lines keep their line ending.
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        SkipBlanks(content);
        // Blank lines, comments and lines that do not parse stay as text.
        if (!content.empty() && content.front() != ';' && content.front() != '#') {
            TSettingsValue value;
            if (ParseValueLine(content, value))
                line.Value = std::move(value);
        }
        file.Lines.push_back(std::move(line));
    }
    return file;
}

std::string TSettingsFile::Format() const
{
    std::string text;
    for (const TLine& line : Lines) {
        text += line.Text;
        text += '\n';
    }
    return text;
}

// The last line of that name counts, so a hand edit that repeats a value wins.
std::size_t TSettingsFile::LineOf(std::string_view name) const
{
    // Testing before decrementing lets the unsigned index run down to 0 and makes an empty file
    // fall straight through.
    for (std::size_t i = Lines.size(); i-- > 0;)
        if (Lines[i].Value && SameName(Lines[i].Value->Name, name))
            return i;
    return NoLine;
}

// The pointer leads into Lines, so a Set that adds a line may leave it dangling.
const TSettingsValue* TSettingsFile::Find(std::string_view name) const
{
    const std::size_t line = LineOf(name);
    return line == NoLine ? nullptr : &*Lines[line].Value;
}

std::vector<TSettingsValue> TSettingsFile::Values() const
{
    std::vector<TSettingsValue> values;
    for (const TLine& line : Lines) {
        if (!line.Value)
            continue;
        bool known = false;
        for (const TSettingsValue& value : values)
            known = known || SameName(value.Name, line.Value->Name);
        // The first appearance fixes the place and Find supplies the last value: lines A=01, B=02,
        // a=03 give a=03, then B=02.
        if (!known)
            values.push_back(*Find(line.Value->Name));
    }
    return values;
}

void TSettingsFile::Set(std::string_view name, DWORD type, const BYTE* data, std::size_t size)
{
    std::size_t index = LineOf(name);
    if (index == NoLine) {
        if (Lines.empty())
            Lines.push_back({"; Quorvane settings: one value per line, \"name\"=hex:bytes", std::nullopt});
        // The text stays empty only until FormatLine fills it below.
        Lines.push_back({"", TSettingsValue{std::string(name), type, {}}});
        index = Lines.size() - 1;
    }
    // Taken only after the additions above, which may move the lines. Value is always present
    // here, because LineOf returns only lines that have one and the added line has one too.
    TLine& line = Lines[index];
    line.Value->Type = type;
    line.Value->Data.assign(data, data + size);
    line.Text = FormatLine(*line.Value);
}
