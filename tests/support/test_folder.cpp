/*
 * Gives a test a private directory by changing two process-wide settings, the current directory
 * and XDG_CONFIG_HOME, and remembering the old values. Each Enter needs its Leave, and folders
 * held at once must be left in reverse order.
 */
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace testsupport {

void TTestFolder::Enter(const std::string& prefix)
{
    // Named after the test, and numbered, since a test may hold two at once.
    static int made = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = info ? std::string(info->test_suite_name()) + "_" + info->name() : "no_test";
    Dir = std::filesystem::temp_directory_path() /
          (prefix + "_" + std::to_string(getpid()) + "_" + test + "_" + std::to_string(++made));
    std::filesystem::remove_all(Dir);
    // Creates Dir as well, being the parent of config/.
    std::filesystem::create_directories(ConfigHome());
    Before = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    OldConfig.reset();
    if (const char* old = std::getenv("XDG_CONFIG_HOME"))
        OldConfig = old;
    setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
}

void TTestFolder::Leave()
{
    if (OldConfig)
        setenv("XDG_CONFIG_HOME", OldConfig->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // Step out first, so that the folder being removed is not the current directory.
    std::filesystem::current_path(Before);
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
}

}  // namespace testsupport
