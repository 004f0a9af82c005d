/*
 * Checks registry calls that keep their values in a text file, one key per file, under a temporary
 * configuration folder. A test typically lays down the file with Install, opens the key, reads or
 * writes values through the handle, and compares both the results and the exact bytes on disk.
 * Opening does not create a key, so the file must exist first. Much of the suite concerns what
 * must survive: lines that cannot be parsed, values written through another handle, and the old
 * file when a write fails. The environment, the file operations and the process limits are global
 * to the process, so whatever changes them has to put them back.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "tests/support/file_faults.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Maps to Zeltrimo/Quorvane.conf under the configuration folder: "Software" has no folder of its
// own, the middle part is one, and the last part names the file.
constexpr const char* GameKey = "Software\\Zeltrimo\\Quorvane";

// Each test gets its own XDG_CONFIG_HOME, so no test sees another's settings
// (nor the user's own).
class RegistryTest : public ::testing::Test {
protected:
    // Points XDG_CONFIG_HOME at a fresh folder but creates no key file, so each test starts
    // without the key.
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // An unset variable and an empty one are different states, so whether it was set is kept
        // apart from its text.
        HadConfigHome = old != nullptr;
        // Copied now, because the setenv below may invalidate the pointer that getenv returned.
        if (old)
            OldConfigHome = old;
        Home = fs::temp_directory_path() /
               ("svc_registry_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Home);
        fs::create_directories(Home);
        ::setenv("XDG_CONFIG_HOME", Home.c_str(), 1);
        File = Home / "Zeltrimo" / "Quorvane.conf";
    }

    void TearDown() override
    {
        if (HadConfigHome)
            ::setenv("XDG_CONFIG_HOME", OldConfigHome.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(Home);
    }

    // Replaces the key's file with the given text, making its folder if needed. Without an
    // argument it leaves an empty file, which is enough for the key to exist.
    void Install(const std::string& contents = "")
    {
        fs::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << contents;
    }

    // Reads the raw bytes, so comparisons also see carriage returns, comments and the order of the
    // lines.
    std::string Contents() const
    {
        std::ifstream in(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Reports a failed open but does not stop the test; the handle returned is then whatever the
    // call left, starting from null. The caller closes it.
    HKEY Open(REGSAM access)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GameKey, 0, access, &key), ERROR_SUCCESS);
        return key;
    }

    // Reads a REG_BINARY value of up to 64 bytes; other types and longer values need a direct
    // query. When an error is expected, only the error is checked and the result is empty.
    static std::vector<BYTE> Read(HKEY key, const char* name, LSTATUS expected = ERROR_SUCCESS)
    {
        // The 0xAA filling shows up in the comparison if the call reports bytes that it did not
        // write.
        std::vector<BYTE> data(64, 0xAA);
        // Goes in as the room in the buffer and comes back as the length of the value, to which
        // the data is then cut.
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, &type, data.data(), &size), expected) << name;
        if (expected != ERROR_SUCCESS)
            return {};
        EXPECT_EQ(type, REG_BINARY) << name;
        data.resize(size);
        return data;
    }

    fs::path Home, File;
    testsupport::TFileFaults Faults;
    bool HadConfigHome = false;
    std::string OldConfigHome;
};

TEST_F(RegistryTest, MissingKeyFailsToOpenAndIsNotCreated)
{
    for (REGSAM access : {KEY_READ, KEY_WRITE, KEY_ALL_ACCESS}) {
        // Starts as a non-null value, so the null check below proves that the failed call cleared
        // it.
        HKEY key = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GameKey, 0, access, &key), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(key, nullptr);
    }
    EXPECT_FALSE(fs::exists(Home / "Zeltrimo"));
}

TEST_F(RegistryTest, EmptyFileIsAKeyWithoutValues)
{
    Install();
    HKEY key = Open(KEY_READ);
    Read(key, "Language", ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryTest, ValuesRoundTripByteForByte)
{
    struct Value {
        std::string Name;
        std::vector<BYTE> Data;
    };
    // Chosen to upset a text format: data with newline, carriage return and "=" bytes, names with
    // quotes, backslashes and a newline, no data at all, and an empty name. The literal in the
    // UTF-8 name is split because a hex escape runs on through following hex digits and would
    // swallow the "c".
    const std::vector<Value> values{
        {"Show splash", {1}},
        {"Language", {3, 0, 0, 0}},
        {"Zeros", {0, 0, 0}},
        {"Odd size", {0xff, 0, 0x7f, 0x80, 0x0a, 0x0d, 0x3d}},
        {"Empty", {}},
        {"Quote \" back\\slash = and\nnewline", {0x22, 0x5c}},
        {"R\xc3\xbc" "ckkehr \xe6\x97\xa5\xe6\x9c\xac", {9}},
        {"", {0x42}},  // the key's default value
    };
    Install();
    HKEY key = Open(KEY_WRITE);
    for (const Value& v : values)
        EXPECT_EQ(RegSetValueEx(key, v.Name.c_str(), 0, REG_BINARY, v.Data.data(), static_cast<DWORD>(v.Data.size())),
                  ERROR_SUCCESS)
            << v.Name;
    RegCloseKey(key);

    // A new handle after closing the writer, so the values come from what was stored and not from
    // anything the first handle held.
    key = Open(KEY_READ);
    for (const Value& v : values)
        EXPECT_EQ(Read(key, v.Name.c_str()), v.Data) << v.Name;
    RegCloseKey(key);
}

TEST_F(RegistryTest, RewritingAValueReplacesItAndKeepsTheOthers)
{
    Install();
    HKEY key = Open(KEY_ALL_ACCESS);
    const BYTE language[] = {2, 0, 0, 0}, english[] = {1}, on[] = {1};
    RegSetValueEx(key, "Language", 0, REG_BINARY, language, 4);
    RegSetValueEx(key, "Show splash", 0, REG_BINARY, on, 1);
    // Value names ignore case, as in the registry: this replaces "Language".
    EXPECT_EQ(RegSetValueEx(key, "LANGUAGE", 0, REG_BINARY, english, 1), ERROR_SUCCESS);
    // The value went from four bytes to one; the exact comparison shows that no old bytes trail
    // behind.
    EXPECT_EQ(Read(key, "language"), std::vector<BYTE>{1});
    EXPECT_EQ(Read(key, "Show splash"), std::vector<BYTE>{1});
    RegCloseKey(key);
}

TEST_F(RegistryTest, WritesThroughTwoOpenHandlesBothSurvive)
{
    Install();
    // Both handles are open before either write. If the second wrote back what the file held when
    // it was opened, "Show splash" would be lost.
    HKEY first = Open(KEY_ALL_ACCESS), second = Open(KEY_ALL_ACCESS);
    const BYTE on[] = {1}, off[] = {0};
    RegSetValueEx(first, "Show splash", 0, REG_BINARY, on, 1);
    RegSetValueEx(second, "Play sounds", 0, REG_BINARY, off, 1);
    EXPECT_EQ(Read(first, "Play sounds"), std::vector<BYTE>{0});
    EXPECT_EQ(Read(second, "Show splash"), std::vector<BYTE>{1});
    RegCloseKey(first);
    RegCloseKey(second);
}

TEST_F(RegistryTest, QueryGivesTheSizeAndRefusesATooSmallBuffer)
{
    Install("\"Language\"=hex:03,00,00,00\n");
    HKEY key = Open(KEY_READ);
    DWORD size = 0, type = 0;
    // With a null buffer the query succeeds and only reports type and length, so a caller can size
    // its buffer first.
    EXPECT_EQ(RegQueryValueEx(key, "Language", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(type, REG_BINARY);

    // A value longer than the caller's field leaves the field as it was.
    BYTE flag = 0xAA;
    // One byte of room for a four-byte value: the call fails, still reports the 4 bytes needed,
    // and copies nothing, not even the part that would fit.
    size = 1;
    EXPECT_EQ(RegQueryValueEx(key, "Language", nullptr, nullptr, &flag, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(flag, 0xAA);
    RegCloseKey(key);
}

TEST_F(RegistryTest, FileIsOneReadableLinePerValue)
{
    Install();
    HKEY key = Open(KEY_WRITE);
    const BYTE language[] = {1, 0, 0, 0}, off[] = {0};
    RegSetValueEx(key, "Language", 0, REG_BINARY, language, 4);
    RegSetValueEx(key, "Play sounds", 0, REG_BINARY, off, 1);
    RegCloseKey(key);
    std::string text = Contents();
    // The search text begins with a newline, so something must stand on a line before the first
    // value when an empty file is first written. The values follow in the order in which they were
    // set.
    EXPECT_NE(text.find("\n\"Language\"=hex:01,00,00,00\n\"Play sounds\"=hex:00\n"), std::string::npos) << text;
}

TEST_F(RegistryTest, CreatingTheKeyMakesAnEmptyFileOnlyWhereNothingStands)
{
    // Only the folder is made here, so the file found afterwards comes from RegCreateKey.
    fs::create_directories(File.parent_path());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, GameKey, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(fs::is_regular_file(File));
    EXPECT_EQ(Contents(), "");

    Install("\"Language\"=hex:02,00,00,00\n");
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, GameKey, &key), ERROR_SUCCESS);
    EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{2, 0, 0, 0})) << "an existing key is opened as it is";
    RegCloseKey(key);

    // A link to nowhere at the name: the file it names is not made.
    fs::remove(File);
    fs::create_symlink(Home / "victim", File);
    EXPECT_NE(RegCreateKey(HKEY_CURRENT_USER, GameKey, &key), ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
    EXPECT_FALSE(fs::exists(Home / "victim"));
}

TEST_F(RegistryTest, HandWrittenFileWithCommentsAndCrLfReads)
{
    // Blanks may stand on either side of "=", ":" and ",".
    Install("; settings\r\n\r\n# another comment\r\n  \"Show cells\" = hex: 00\r\n\"Other\"=hex(4) :2A,00,00,00\r\n"
            "\"Language\" = hex : 02 , 00,00,00\n");
    HKEY key = Open(KEY_READ);
    EXPECT_EQ(Read(key, "Show cells"), std::vector<BYTE>{0});
    EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{2, 0, 0, 0}));
    DWORD type = 0, size = 4;
    BYTE data[4] = {};
    // The number in hex(4) is the value's type, where plain hex means REG_BINARY. Read would
    // reject this type, hence the direct query.
    EXPECT_EQ(RegQueryValueEx(key, "Other", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(data[0], 0x2A);
    RegCloseKey(key);
}

TEST_F(RegistryTest, LinesThatDoNotParseAreIgnoredAndWrittenBackAsTheyWere)
{
    // Each entry breaks one rule: no value form, half a byte, digits that are not hex, an empty
    // item between commas, an unsupported kind, a name without its closing quote, an unknown
    // escape, and a type number too large for 32 bits. The last one ends in a carriage return,
    // which must be kept too.
    const char* malformed[] = {
        "garbage",
        "\"Language\"=hex:0",
        "\"Language\"=hex:zz",
        "\"Language\"=hex:01,,02",
        "\"Language\"=dword:00000001",
        "\"Language=hex:01",
        "\"Lang\\q\"=hex:01",
        "\"Language\"=hex(99999999999):01",
        "not a settings file\r",
    };
    for (const char* bad : malformed) {
        const std::string text = std::string("\"Show cells\"=hex:00\n") + bad + "\n\"Language\"=hex:02,00,00,00\n";
        Install(text);
        HKEY key = Open(KEY_ALL_ACCESS);
        EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{2, 0, 0, 0})) << bad;
        EXPECT_EQ(Read(key, "Show cells"), std::vector<BYTE>{0}) << bad;
        const BYTE on[] = {1};
        EXPECT_EQ(RegSetValueEx(key, "Show cells", 0, REG_BINARY, on, 1), ERROR_SUCCESS) << bad;
        RegCloseKey(key);
        // Only the value that was set changes. The bad line keeps its text and its place, so a
        // rewrite does not lose what a person typed by hand.
        EXPECT_EQ(Contents(), std::string("\"Show cells\"=hex:01\n") + bad + "\n\"Language\"=hex:02,00,00,00\n");
    }
}

TEST_F(RegistryTest, ValueGivenTwiceCountsByItsLastLineWhichAWriteChanges)
{
    Install("\"Language\"=hex:01,00,00,00\n\"language\"=hex:03,00,00,00\n");
    HKEY key = Open(KEY_ALL_ACCESS);
    EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{3, 0, 0, 0}));
    const BYTE french[] = {2, 0, 0, 0};
    ASSERT_EQ(RegSetValueEx(key, "LANGUAGE", 0, REG_BINARY, french, 4), ERROR_SUCCESS);
    EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{2, 0, 0, 0}));
    // The last line changes in place and keeps its own spelling "language", although the write
    // said "LANGUAGE". The earlier line stays; changing that one instead would leave the old value
    // in force.
    EXPECT_EQ(Contents(), "\"Language\"=hex:01,00,00,00\n\"language\"=hex:02,00,00,00\n");
    RegCloseKey(key);
}

TEST_F(RegistryTest, WriteBeyondWhatTheReaderTakesFailsAndLeavesTheOldFile)
{
    Install("\"Language\"=hex:01,00,00,00\n");
    HKEY key = Open(KEY_ALL_ACCESS);
    // Three characters a byte: a third of a MiB fits, half a MiB does not.
    const std::vector<BYTE> fits((1 << 20) / 3 - 100, 0x11), tooLarge((1 << 20) / 2, 0x22);
    EXPECT_EQ(RegSetValueEx(key, "Big", 0, REG_BINARY, fits.data(), DWORD(fits.size())), ERROR_SUCCESS);
    const std::string before = Contents();
    EXPECT_EQ(RegSetValueEx(key, "Big", 0, REG_BINARY, tooLarge.data(), DWORD(tooLarge.size())), ERROR_WRITE_FAULT);
    EXPECT_EQ(Contents(), before);
    RegCloseKey(key);
    // Open itself checks for success, so this line is a test and not just cleanup.
    RegCloseKey(Open(KEY_READ));  // the next start still reads the file
}

TEST_F(RegistryTest, LinkedSettingsFileIsReplacedAtItsTargetOnlyWhenTheLinkIsThePlayers)
{
    const fs::path target = Home / "dotfiles" / "Quorvane.conf";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "\"Language\"=hex:01,00,00,00\n";
    fs::create_directories(File.parent_path());
    fs::create_symlink(target, File);
    HKEY key = Open(KEY_WRITE);
    const BYTE on[] = {1};
    ASSERT_EQ(RegSetValueEx(key, "Show splash", 0, REG_BINARY, on, 1), ERROR_SUCCESS);
    RegCloseKey(key);
    // The write has to replace the target and not the name it was opened by, or the link would
    // turn into a plain file and the target would go stale.
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_EQ(Contents(), "\"Language\"=hex:01,00,00,00\n\"Show splash\"=hex:01\n");

    // The same link planted by another user leads no write to the file.
    if (::geteuid() != 0)
        return;
    // lchown changes the owner of the link itself, not of its target. Giving a file to another
    // user normally takes root, so other users end the test above.
    ASSERT_EQ(::lchown(File.c_str(), 65534, 65534), 0);
    key = Open(KEY_WRITE);
    EXPECT_NE(RegSetValueEx(key, "Play sounds", 0, REG_BINARY, on, 1), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(Contents(), "\"Language\"=hex:01,00,00,00\n\"Show splash\"=hex:01\n");
}

TEST_F(RegistryTest, FileLargerThanASettingsFileIsReadUpToItsFirstMebibyteAndNeverWritten)
{
    // The bound cuts the "Show cells" line right after "hex:00", which would
    // read as a value of its own: a line cut short is not read.
    const std::string huge = "\"Language\"=hex:03,00,00,00\n; " + std::string((1 << 20) - 49, 'x') +
                             "\n\"Show cells\"=hex:00,01\n\"Play sounds\"=hex:00\n";
    ASSERT_EQ(huge.find("\"Show cells\"=hex:00") + 19, std::size_t{1} << 20);
    Install(huge);
    HKEY key = Open(KEY_ALL_ACCESS);
    EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{3, 0, 0, 0}));
    Read(key, "Show cells", ERROR_FILE_NOT_FOUND);
    Read(key, "Play sounds", ERROR_FILE_NOT_FOUND);
    const BYTE on[] = {1};
    // Reading goes on with what lies within the bound, but writing is refused: a file rebuilt from
    // a partial reading would lose the lines after the cut.
    EXPECT_EQ(RegSetValueEx(key, "Show splash", 0, REG_BINARY, on, 1), ERROR_REGISTRY_CORRUPT);
    RegCloseKey(key);
    EXPECT_EQ(Contents(), huge);
}

TEST_F(RegistryTest, FileThatIsNotARegularFileOrCannotBeReadFailsToOpen)
{
    // Conditions that hold for root too: a folder or a pipe in place of the
    // file (nothing waits for a writer), and a read that fails.
    fs::create_directories(File.parent_path());
    // Each lambda has a type of its own; wrapping them in std::function gives them the common type
    // that the list in the loop needs.
    const std::function<bool()> pipe = [this] { return ::mkfifo(File.c_str(), 0600) == 0; };
    const std::function<bool()> folder = [this] { return fs::create_directory(File); };
    const std::function<bool()> failingRead = [this] {
        Install("\"Language\"=hex:01,00,00,00\n");
        Faults.FailRead(EIO);
        return true;
    };
    for (const std::function<bool()>& make : {pipe, folder, failingRead}) {
        // Clears the object of the round before, since mkfifo fails on a name in use and
        // create_directory returns false for a folder that exists.
        fs::remove_all(File);
        ASSERT_TRUE(make());
        HKEY key = reinterpret_cast<HKEY>(1);
        // Something does stand at the name, so the error is access denied and not the
        // file-not-found that a missing key gives.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GameKey, 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
        EXPECT_EQ(key, nullptr);
        // Puts the system's file operations back, so a planted read failure does not reach beyond
        // its own round.
        FileOps() = TFileOps::System();
    }
}

TEST_F(RegistryTest, KeyRemovedAfterOpeningIsNotRecreated)
{
    Install();
    HKEY key = Open(KEY_WRITE);
    fs::remove(File);
    const BYTE on[] = {1};
    // The handle outlives the file, so the write must notice that the key is gone and say so
    // instead of making a new file.
    EXPECT_EQ(RegSetValueEx(key, "Show splash", 0, REG_BINARY, on, 1), ERROR_KEY_DELETED);
    EXPECT_FALSE(fs::exists(File));
    RegCloseKey(key);
}

TEST_F(RegistryTest, WriteReplacesTheFileAndAFailedWriteLeavesTheOldOne)
{
    Install();
    HKEY key = Open(KEY_ALL_ACCESS);
    const BYTE language[] = {3, 0, 0, 0};
    ASSERT_EQ(RegSetValueEx(key, "Language", 0, REG_BINARY, language, 4), ERROR_SUCCESS);
    const std::string before = Contents();
    struct stat oldFile{};
    ::stat(File.c_str(), &oldFile);

    // A value too large for the space left: the write stops half way, as on
    // a full disk or a crash, and the settings file must not be touched.
    std::vector<BYTE> big(20000, 0x55);
    struct rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. The 20000 bytes become about 60000 characters, far beyond 4096.
    small.rlim_cur = 4096;
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the code can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, so it surrounds this one call and is lifted before
    // any check might write output.
    LSTATUS failed = RegSetValueEx(key, "Big", 0, REG_BINARY, big.data(), static_cast<DWORD>(big.size()));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(failed, ERROR_WRITE_FAULT);
    EXPECT_EQ(Contents(), before);
    // Counts the entries in the folder: the settings file must be the only one.
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), fs::directory_iterator()), 1)
        << "the half-written temporary file was removed";

    // A write that succeeds puts a whole new file in place: another inode,
    // never the old file rewritten in place.
    ASSERT_EQ(RegSetValueEx(key, "Big", 0, REG_BINARY, big.data(), 100), ERROR_SUCCESS);
    struct stat newFile{};
    ::stat(File.c_str(), &newFile);
    // The old file still exists while its replacement is written, so the two cannot share an inode
    // number; an equal number would mean a rewrite in place.
    EXPECT_NE(newFile.st_ino, oldFile.st_ino);
    EXPECT_EQ(newFile.st_mode, oldFile.st_mode);
    EXPECT_EQ(Read(key, "Language"), std::vector<BYTE>(language, language + 4));
    RegCloseKey(key);
}

TEST_F(RegistryTest, SeveralValuesGoInOneReplacementOrNotAtAll)
{
    Install("\"Language\"=hex:01,00,00,00\n");
    HKEY key = Open(KEY_ALL_ACCESS);
    int renames = 0;
    Faults.CountRenames(renames);
    const BYTE off[] = {0}, french[] = {2, 0, 0, 0};
    const TRegistryValue values[] = {{"Show splash", REG_BINARY, off, 1}, {"Language", REG_BINARY, french, 4}};
    EXPECT_EQ(RegSetValues(key, values, 2), ERROR_SUCCESS);
    // One rename for a new value and a changed one together: a reader finds both or neither.
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(Read(key, "Show splash"), std::vector<BYTE>{0});
    EXPECT_EQ(Read(key, "Language"), std::vector<BYTE>(french, french + 4));

    // A malformed value anywhere in the list: the file stays as it was.
    const std::string before = Contents();
    // The first entry is valid and the second claims one byte at a null pointer, so the list has
    // to be checked as a whole before anything is stored. A null pointer matters here because the
    // size is not 0.
    const TRegistryValue broken[] = {{"Play sounds", REG_BINARY, off, 1}, {"Show cells", REG_BINARY, nullptr, 1}};
    EXPECT_EQ(RegSetValues(key, broken, 2), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(renames, 1);
    RegCloseKey(key);
}

TEST_F(RegistryTest, HandleRightsAndValidityAreChecked)
{
    Install("\"Language\"=hex:01,00,00,00\n");
    HKEY reader = Open(KEY_READ);
    const BYTE on[] = {1};
    EXPECT_EQ(RegSetValueEx(reader, "Show splash", 0, REG_BINARY, on, 1), ERROR_ACCESS_DENIED);
    HKEY writer = Open(KEY_WRITE);
    DWORD size = 4;
    BYTE data[4];
    // KEY_WRITE alone does not include reading; tests that need both open the key with
    // KEY_ALL_ACCESS.
    EXPECT_EQ(RegQueryValueEx(writer, "Language", nullptr, nullptr, data, &size), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(writer), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(reader), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, ConfigHomeFallsBackToDotConfigAndKeyPathsStayInside)
{
    fs::create_directories(Home / ".config" / "Zeltrimo");
    std::ofstream(Home / ".config" / "Zeltrimo" / "Quorvane.conf") << "\"Language\"=hex:02,00,00,00\n";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", Home.c_str(), 1);
    // Neither an empty nor a relative XDG_CONFIG_HOME counts, in line with the XDG rules, so both
    // lead to .config under HOME. The unset variable is tried after the loop.
    for (const char* configHome : {"", "relative/dir"}) {
        ::setenv("XDG_CONFIG_HOME", configHome, 1);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GameKey, 0, KEY_READ, &key), ERROR_SUCCESS) << configHome;
        if (key) {
            EXPECT_EQ(Read(key, "Language"), (std::vector<BYTE>{2, 0, 0, 0}));
            RegCloseKey(key);
        }
    }
    ::unsetenv("XDG_CONFIG_HOME");
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GameKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    ::setenv("HOME", savedHome.c_str(), 1);

    ::setenv("XDG_CONFIG_HOME", (Home / ".config").c_str(), 1);
    // The configuration folder now holds the real file, so the path with ".." would reach it if it
    // were passed on to the file system. The others have a slash inside a part, an empty part, no
    // "Software" in front, or nothing after it.
    for (const char* outside : {"Software\\Zeltrimo\\..\\Zeltrimo\\Quorvane", "Software\\Zeltrimo/Quorvane",
                                "Software\\\\Zeltrimo\\Quorvane", "Zeltrimo\\Quorvane", "Software"}) {
        key = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, outside, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND) << outside;
        EXPECT_EQ(key, nullptr);
    }
}

}  // namespace
