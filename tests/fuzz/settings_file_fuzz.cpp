// The settings-file parser on any text, with the set-and-write round trip: a
// parsed file formats back to the same values, formatting is stable, a value
// set reads back as set and leaves every other value as it was.
//
// Input: name length n (1 byte), n bytes of name, type (1 byte), data length m
// (1 byte), m bytes of data, then the text of the file.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/settings_file.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty() || input.size() < 3u + std::uint8_t(input[0]))
        return 0;
    const std::string name(input.substr(1, std::uint8_t(input[0])));
    input.remove_prefix(1 + name.size());
    const DWORD type = std::uint8_t(input[0]) < 8 ? std::uint8_t(input[0]) : 0xFFFFFFFFu - std::uint8_t(input[0]);
    const std::size_t length = std::min<std::size_t>(std::uint8_t(input[1]), input.size() - 2);
    const std::vector<BYTE> bytes(input.begin() + 2, input.begin() + 2 + static_cast<std::ptrdiff_t>(length));
    const std::string_view text = input.substr(2 + length);

    TSettingsFile file = TSettingsFile::Parse(text);
    const std::vector<TSettingsValue> values = file.Values();
    for (const TSettingsValue& value : values)
        Check(file.Find(value.Name) && *file.Find(value.Name) == value);
    const std::string formatted = file.Format();
    const TSettingsFile reread = TSettingsFile::Parse(formatted);
    Check(reread.Values() == values);
    Check(reread.Format() == formatted);

    file.Set(name, type, bytes.data(), bytes.size());
    const TSettingsFile written = TSettingsFile::Parse(file.Format());
    const TSettingsValue* set = written.Find(name);
    Check(set && set->Type == type && set->Data == bytes);
    for (const TSettingsValue& value : values)
        if (!TSettingsFile::SameName(value.Name, name))
            Check(written.Find(value.Name) && *written.Find(value.Name) == value);
    // Setting a value adds at most one line, and every line read stays.
    Check(written.Values().size() <= values.size() + 1);
    return 0;
}
