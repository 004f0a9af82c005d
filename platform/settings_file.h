#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

// One value of a settings file: its name, its type number and its bytes.
struct TSettingsValue {
    std::string Name;
    DWORD Type = 3;  // REG_BINARY
    std::vector<BYTE> Data;

    bool operator==(const TSettingsValue&) const = default;
};

// The text of a settings file, line by line (the format is described in
// platform/README-services.md). A line that does not parse as a value is
// kept as it was and written back unchanged, so a typo in a hand edit costs
// that one line and nothing the player wrote is lost. A value given twice:
// the last line counts.
class TSettingsFile {
public:
    static TSettingsFile Parse(std::string_view text);

    // The text again: every line as it was read, except those Set changed or
    // added. A new file starts with a comment that says what it is.
    std::string Format() const;

    // The value of that name (ASCII letters compare without regard to case,
    // as in the registry), or null.
    const TSettingsValue* Find(std::string_view name) const;

    // Every name once, with the value that counts, in the order of first appearance.
    std::vector<TSettingsValue> Values() const;

    // Changes the line that counts for name (keeping the name as written
    // there), or adds a line.
    void Set(std::string_view name, DWORD type, const BYTE* data, std::size_t size);

    static bool SameName(std::string_view a, std::string_view b);

private:
    struct TLine {
        std::string Text;
        std::optional<TSettingsValue> Value;
    };
    // The index of the line that counts for name, or NoLine.
    static constexpr std::size_t NoLine = std::size_t(-1);
    std::size_t LineOf(std::string_view name) const;

    std::vector<TLine> Lines;
};
