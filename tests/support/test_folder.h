#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// A folder of the running test's own: while it lives it is the current
// directory (the game opens its files there) and its config/ subfolder is the
// settings home. Enter makes it afresh; Leave puts the old directory and
// settings home back and removes the folder.
class TTestFolder {
public:
    // prefix names the suite's folders, e.g. "quorvane_app".
    void Enter(const std::string& prefix);
    void Leave();

    const std::filesystem::path& Path() const { return Dir; }
    std::filesystem::path ConfigHome() const { return Dir / "config"; }

private:
    std::filesystem::path Dir;
    std::filesystem::path Before;
    std::optional<std::string> OldConfig;
};

}  // namespace testsupport
