// Reading, creating and replacing the game's own files on a hostile file
// system: things planted in the folder, non-regular files, failing calls.

#include "platform/file_lock.h"
#include "platform/file_replacement.h"
#include "platform/new_file.h"
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "tests/support/file_faults.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, with File naming a scores.dat that does not exist
// until the test makes it. Faults swap the calls behind FileOps(), so a test that needs the real
// ones again midway assigns TFileOps::System() itself.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = fs::temp_directory_path() / ("svc_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        File = (Dir / "scores.dat").string();
    }
    void TearDown() override { fs::remove_all(Dir); }

    static void Put(const fs::path& path, const std::string& bytes)
    {
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on. An existing file is emptied but keeps its inode and owner.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Bytes(const fs::path& path)
    {
        // A file that cannot be opened reads as an empty string here, so missing and empty look
        // the same.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every name in the folder but the ones given.
    std::vector<std::string> Others(std::initializer_list<std::string> known) const
    {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(Dir))
            if (std::find(known.begin(), known.end(), entry.path().filename().string()) == known.end())
                others.push_back(entry.path().filename().string());
        return others;
    }

    fs::path Dir;
    std::string File;
    testsupport::TFileFaults Faults;
};

// The kind of file decides, and for a link it is the kind of what it leads to: link is read,
// pipelink and zero are refused. Missing means the path leads to nothing, Unreadable that
// something is there but cannot be used.
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingWaitsOnAPipe)
{
    Put(File, "0123456789");
    fs::create_directory(Dir / "folder");
    // No one opens the writing end, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink(File, Dir / "link");
    fs::create_symlink("/dev/zero", Dir / "zero");
    fs::create_symlink(Dir / "pipe", Dir / "pipelink");
    struct Case {
        std::string Path;
        TReadResult Expected;
        std::string Bytes;
    };
    for (const Case& c : {Case{File, TReadResult::Read, "0123456789"},
                          {(Dir / "link").string(), TReadResult::Read, "0123456789"},
                          {(Dir / "none").string(), TReadResult::Missing, ""},
                          {File + "/inside", TReadResult::Missing, ""},  // a path through a regular file
                          {(Dir / "folder").string(), TReadResult::Unreadable, ""},
                          {(Dir / "pipe").string(), TReadResult::Unreadable, ""},
                          {(Dir / "pipelink").string(), TReadResult::Unreadable, ""},
                          {(Dir / "zero").string(), TReadResult::Unreadable, ""},
                          {"/dev/null", TReadResult::Unreadable, ""}}) {
        // Old contents show whether a failure empties the buffer; an untouched empty one would
        // prove nothing.
        std::string bytes = "stale";
        EXPECT_EQ(ReadRegularFile(c.Path.c_str(), 100, bytes), c.Expected) << c.Path;
        EXPECT_EQ(bytes, c.Bytes) << c.Path;
    }
}

TEST_F(FilesTest, ReadingStopsAtTheLimitAndFailedCallsAreUnreadable)
{
    Put(File, std::string(100000, 'x'));
    std::size_t read = 0;
    // A result of 1000 bytes could also come from reading all 100000 and cutting, so the bytes
    // read are counted as well.
    Faults.CountReadBytes(read);
    std::string bytes;
    ASSERT_EQ(ReadRegularFile(File.c_str(), 1000, bytes), TReadResult::Read);
    EXPECT_EQ(bytes.size(), 1000u);
    EXPECT_LE(read, 1000u) << "nothing beyond the limit is read";

    Faults.FailOpen("scores.dat", EIO);
    EXPECT_EQ(ReadRegularFile(File.c_str(), 1000, bytes), TReadResult::Unreadable);
    FileOps() = TFileOps::System();
    Faults.FailRead(EIO);
    bytes = "stale";
    EXPECT_EQ(ReadRegularFile(File.c_str(), 1000, bytes), TReadResult::Unreadable);
    EXPECT_EQ(bytes, "");
}

// Passing needs a creation that fails when the name is taken, even by a link, as O_EXCL does; a
// plain open would go through the link and overwrite victim.
TEST_F(FilesTest, ReplacementNeverWritesThroughALinkPlantedAtItsTemporaryName)
{
    Put(File, "old");
    const fs::path victim = Dir / "victim";
    Put(victim, "someone else's");
    // Whatever name the writer picks, a link to the victim is there first.
    std::vector<std::string> planted;
    Faults.BeforeCreate([&](const std::string& path) {
        // The hook runs just before a name is created, so the link is there first. Three names are
        // taken this way; the fourth stays free and lets Prepare succeed.
        if (planted.size() < 3) {
            fs::create_symlink(victim, path);
            planted.push_back(path);
        }
    });
    TFileReplacement replacement(File);
    ASSERT_TRUE(replacement.Prepare());
    ASSERT_TRUE(replacement.Commit("new"));

    EXPECT_EQ(planted.size(), 3u) << "each planted name was refused and another tried";
    EXPECT_EQ(Bytes(victim), "someone else's");
    EXPECT_EQ(Bytes(File), "new");
    EXPECT_FALSE(fs::is_symlink(File));
    for (const std::string& link : planted)
        EXPECT_TRUE(fs::is_symlink(link)) << "a link that is not ours is left alone";
}

// A rename onto File itself would put a regular file in place of the link and leave the target as
// it was, so the new file has to take the target's name in elsewhere.
TEST_F(FilesTest, LinkedFileIsReplacedAtItsTargetKeepingThePermissions)
{
    fs::create_directory(Dir / "elsewhere");
    const fs::path target = Dir / "elsewhere" / "real.dat";
    Put(target, "old");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, File);
    struct stat before{};
    ::stat(target.c_str(), &before);

    TFileReplacement replacement(File);
    ASSERT_TRUE(replacement.Prepare());
    ASSERT_TRUE(replacement.Commit("new"));
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_EQ(Bytes(target), "new");
    struct stat after{};
    ::stat(target.c_str(), &after);
    // The old file still exists while the new one is written, so the two cannot share an inode
    // number; equal numbers would mean a write in place.
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took its place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir / "elsewhere"), fs::directory_iterator()), 1);
}

// The new contents go to a temporary file first, so the old file stays untouched until the rename.
// A failure at any of the three steps makes Commit return false.
TEST_F(FilesTest, FailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile)
{
    struct Step {
        const char* Name;
        void (testsupport::TFileFaults::*Fail)(int);
    };
    for (const Step& step : {Step{"write", &testsupport::TFileFaults::FailWrite},
                             {"fsync", &testsupport::TFileFaults::FailFsync},
                             {"rename", &testsupport::TFileFaults::FailRename}}) {
        Put(File, "old");
        {
            TFileReplacement replacement(File);
            ASSERT_TRUE(replacement.Prepare()) << step.Name;
            (Faults.*step.Fail)(EIO);
            EXPECT_FALSE(replacement.Commit("new")) << step.Name;
            // Restored before the replacement is destroyed, so its clean-up uses the real calls
            // and the next round starts with one fault, not two.
            FileOps() = TFileOps::System();
        }
        EXPECT_EQ(Bytes(File), "old") << step.Name;
        EXPECT_EQ(Others({"scores.dat"}), std::vector<std::string>{}) << step.Name;
    }

    // Nothing to replace it with: a folder in place of the file, a dangling link,
    // a temporary file that cannot be made.
    fs::create_directory(Dir / "folder");
    fs::create_symlink(Dir / "gone", Dir / "dangling");
    EXPECT_FALSE(TFileReplacement((Dir / "folder").string()).Prepare());
    EXPECT_FALSE(TFileReplacement((Dir / "dangling").string()).Prepare());
    Faults.FailCreate(".scores.dat.", EACCES);
    EXPECT_FALSE(TFileReplacement(File).Prepare());
    EXPECT_EQ(Bytes(File), "old");
}

// Prepare already makes the temporary file, which Others finds as one extra name. Without a
// Commit, the destructor has to take it away again.
TEST_F(FilesTest, UncommittedReplacementRemovesItsTemporaryFile)
{
    Put(File, "old");
    {
        TFileReplacement replacement(File);
        ASSERT_TRUE(replacement.Prepare());
        EXPECT_EQ(Others({"scores.dat"}).size(), 1u);
    }
    EXPECT_EQ(Others({"scores.dat"}), std::vector<std::string>{});
    EXPECT_EQ(Bytes(File), "old");
}

// A leftover goes when several things hold together: the name is this file's prefix with a suffix
// of the writer's form, it is a regular file, it is old enough, and no live writer has it. Ab12Cd
// meets them all; the other names set up here miss at least one.
TEST_F(FilesTest, ASuccessfulReplacementRemovesOnlyOurOwnStaleLeftovers)
{
    Put(File, "old");
    const auto age = [](const fs::path& path, int seconds) {
        const utimbuf times{std::time(nullptr) - seconds, std::time(nullptr) - seconds};
        ::utime(path.c_str(), &times);
    };
    Put(Dir / ".scores.dat.Ab12Cd", "crash");   // stale: goes
    age(Dir / ".scores.dat.Ab12Cd", 120);
    Put(Dir / ".scores.dat.Fresh1", "recent");  // may belong to a writer at work
    Put(Dir / ".scores.dat.Old", "no suffix of ours");
    age(Dir / ".scores.dat.Old", 120);
    Put(Dir / ".other.dat.Ab12Cd", "another file's");
    age(Dir / ".other.dat.Ab12Cd", 120);
    fs::create_symlink(File, Dir / ".scores.dat.Link99");
    // A writer that prepared long ago and is still waiting for its player.
    TFileReplacement waiting(File);
    ASSERT_TRUE(waiting.Prepare());
    std::vector<std::string> live = Others({"scores.dat", ".scores.dat.Fresh1", ".scores.dat.Old",
                                            ".other.dat.Ab12Cd", ".scores.dat.Link99", ".scores.dat.Ab12Cd"});
    ASSERT_EQ(live.size(), 1u);
    // By its time this file is now as stale as Ab12Cd, so age alone cannot be what spares it.
    age(Dir / live[0], 120);

    TFileReplacement replacement(File);
    ASSERT_TRUE(replacement.Prepare());
    ASSERT_TRUE(replacement.Commit("new"));
    EXPECT_FALSE(fs::exists(Dir / ".scores.dat.Ab12Cd"));
    for (const char* kept : {".scores.dat.Fresh1", ".scores.dat.Old", ".other.dat.Ab12Cd"})
        EXPECT_TRUE(fs::exists(Dir / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(Dir / ".scores.dat.Link99"));
    EXPECT_TRUE(fs::exists(Dir / live[0])) << "a live writer's file stays";
    EXPECT_TRUE(waiting.Commit("newer"));
    EXPECT_EQ(Bytes(File), "newer");

    // The folder is swept once a run: a later replacement does not scan it again.
    Put(Dir / ".scores.dat.Ab12Cd", "crash");
    // Same name and age as the leftover removed above, so what keeps it is that no second sweep
    // runs.
    age(Dir / ".scores.dat.Ab12Cd", 120);
    TFileReplacement again(File);
    ASSERT_TRUE(again.Prepare());
    ASSERT_TRUE(again.Commit("newest"));
    EXPECT_TRUE(fs::exists(Dir / ".scores.dat.Ab12Cd"));
}

TEST_F(FilesTest, NewFileIsMadeOnlyWhereNothingIs)
{
    ASSERT_TRUE(CreateNewFile(File.c_str(), "fresh"));
    EXPECT_EQ(Bytes(File), "fresh");
    EXPECT_FALSE(CreateNewFile(File.c_str(), "again"));
    EXPECT_EQ(Bytes(File), "fresh");

    // fs::exists reports false for this link, so checking for existence before creating would miss
    // that the name is taken.
    fs::create_symlink(Dir / "target", Dir / "dangling");
    fs::create_directory(Dir / "folder");
    for (const char* name : {"dangling", "folder"})
        EXPECT_FALSE(CreateNewFile((Dir / name).c_str(), "x")) << name;
    EXPECT_FALSE(fs::exists(Dir / "target")) << "not created through the link";

    Faults.FailFsync(EIO);
    EXPECT_FALSE(CreateNewFile((Dir / "unsynced").c_str(), "x"));
    EXPECT_FALSE(fs::exists(Dir / "unsynced")) << "a file it could not fill is removed";
}

TEST_F(FilesTest, NewFileAppearsWholeOrNotAtAllWhenTheWriterIsKilled)
{
    // Killed halfway through writing, as a first start can be.
    const auto killedWhileWriting = [this] {
        // Half of the data goes out, then SIGKILL, which cannot be caught, ends the process, so no
        // destructor or clean-up code runs. Given the 23 bytes of the default table in one call,
        // it writes 11.
        FileOps().Write = [](int fd, const void* data, std::size_t size) -> ssize_t {
            // Whether the half got out or not, the writer dies next.
            [[maybe_unused]] const ssize_t half = ::write(fd, data, size / 2);
            ::raise(SIGKILL);
            return -1;
        };
        CreateNewFile(File.c_str(), "the whole default table");
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(killedWhileWriting(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(fs::exists(File)) << "a half file would stay for good: " << Bytes(File);
    ASSERT_TRUE(CreateNewFile(File.c_str(), "the whole default table"));
    EXPECT_EQ(Bytes(File), "the whole default table");
}

// Conditions that need a second user: root makes files and links of another
// owner, which is what a planted link or a shared folder looks like.
TEST_F(FilesTest, WriteFollowsOnlyLinksAndFilesOfThePlayersInFoldersOnlyThePlayerChanges)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making another user's files needs root";
    const uid_t other = 65534;
    fs::create_directory(Dir / "mine");
    fs::create_directory(Dir / "shared");
    ::chmod((Dir / "shared").c_str(), 0775);
    // The chmod calls set exact modes, free of the umask. In a sticky folder just a file's owner,
    // the folder's owner or root can rename or remove an entry, so 01777 still protects the
    // player's file, while 0775 lets the group swap it.
    fs::create_directory(Dir / "sticky");
    ::chmod((Dir / "sticky").c_str(), 01777);
    struct Case {
        const char* Why;
        fs::path Target;   // the file the link leads to
        bool OthersLink;   // the link belongs to another user
        bool OthersTarget; // the file does
        bool ViaOthers;    // the way goes through another user's link
        bool Followed;
    };
    const Case cases[] = {
        {"the player's link to the player's file", Dir / "mine" / "scores", false, false, false, true},
        {"a link another user planted", Dir / "mine" / "scores", true, false, false, false},
        {"a link to another user's file", Dir / "mine" / "scores", false, true, false, false},
        {"a way through another user's link", Dir / "mine" / "scores", false, false, true, false},
        {"a file in a folder a group can write", Dir / "shared" / "scores", false, false, false, false},
        {"a file in the player's own sticky folder", Dir / "sticky" / "scores", false, false, false, true},
    };
    for (const Case& c : cases) {
        fs::remove(File);
        fs::remove(Dir / "mine" / "hop");
        Put(c.Target, "victim");
        // Four rows share mine/scores, and the third leaves it to the other user; setting contents
        // and owner anew gives the fourth a file of uid 0.
        ASSERT_EQ(::lchown(c.Target.c_str(), c.OthersTarget ? other : 0, 0), 0);
        // File and target belong to the player here and just the link between them does not, so
        // checking the two ends is not enough.
        if (c.ViaOthers) {
            fs::create_symlink(c.Target, Dir / "mine" / "hop");
            ASSERT_EQ(::lchown((Dir / "mine" / "hop").c_str(), other, 0), 0);
            fs::create_symlink(Dir / "mine" / "hop", File);
        } else {
            fs::create_symlink(c.Target, File);
        }
        // lchown changes the link itself; chown would follow it and change the target's owner.
        ASSERT_EQ(::lchown(File.c_str(), c.OthersLink ? other : 0, 0), 0);

        TFileReplacement replacement(File);
        EXPECT_EQ(replacement.Prepare() && replacement.Commit("table"), c.Followed) << c.Why;
        EXPECT_EQ(Bytes(c.Target), c.Followed ? "table" : "victim") << c.Why;
        EXPECT_TRUE(fs::is_symlink(File)) << c.Why;
        TFileLock lock(File, 0);
        EXPECT_EQ(lock.Acquire(), c.Followed) << c.Why << ": the lock goes where the write goes";
    }
}

// File modes hold only for a user other than root, so the writer runs as one
// in a child process: a link of the player's to a file of the player's in a
// folder of root's is not followed into a write in place, where a crash would
// leave half a file; the same link into a folder of the player's is.
TEST_F(FilesTest, LinkToThePlayersFileInAFolderThePlayerCannotWriteCountsAsUnwritable)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming another user needs root";
    const uid_t player = 65534;
    ::chmod(Dir.c_str(), 0755);
    fs::create_directory(Dir / "game");
    fs::create_directory(Dir / "locked");
    fs::create_directory(Dir / "writable");
    for (const char* folder : {"game", "writable"})
        ASSERT_EQ(::chown((Dir / folder).c_str(), player, player), 0);
    for (const char* folder : {"locked", "writable"}) {
        Put(Dir / folder / "scores", "mine");
        ASSERT_EQ(::chown((Dir / folder / "scores").c_str(), player, player), 0);
    }

    // Giving up root cannot be undone, so a child does it and the parent stays root. A failed
    // expectation in the child would not reach the parent's results, so the outcome travels in the
    // exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setuid comes last: once root is given up, setgroups and setgid would fail. Status 10
        // lies outside the results 0 to 3 below.
        if (::setgroups(0, nullptr) != 0 || ::setgid(player) != 0 || ::setuid(player) != 0)
            ::_exit(10);
        int result = 0;
        for (const char* folder : {"locked", "writable"}) {
            const fs::path link = Dir / "game" / folder;
            fs::create_symlink(Dir / folder / "scores", link);
            TFileReplacement replacement(link.string());
            const bool written = replacement.Prepare() && replacement.Commit("table");
            // One bit per folder, locked first: refused gives 0 * 2 + 0 = 0, then written gives 0
            // * 2 + 1 = 1, the status expected below.
            result = result * 2 + (written ? 1 : 0);
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 10) << "could not become the player";
    EXPECT_EQ(WEXITSTATUS(status), 1) << "written: locked " << (WEXITSTATUS(status) >> 1) << ", writable "
                                      << (WEXITSTATUS(status) & 1);
    EXPECT_EQ(Bytes(Dir / "locked" / "scores"), "mine");
    EXPECT_EQ(Bytes(Dir / "writable" / "scores"), "table");
}

TEST_F(FilesTest, LockIsHeldByOneAtATimeAndAWaitForItIsBounded)
{
    Put(File, "table");
    {
        // The lock is a file of its own beside the table. A lock on scores.dat itself would stay
        // with the old inode once a replacement renamed a new file into place.
        TFileLock first(File);
        ASSERT_TRUE(first.Acquire());
        struct stat info{};
        ASSERT_EQ(::lstat((Dir / ".scores.dat.lock").c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "no other user can hold it";

        // Both locks live in one process, where fcntl record locks would not conflict; the second
        // must be kept out all the same.
        TFileLock second(File, 200);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(second.Acquire());
        const auto waited = std::chrono::steady_clock::now() - start;
        // The lower bound shows that Acquire waits out its 200 ms, the upper one that it gives up;
        // 3 s leaves room for a slow machine.
        EXPECT_GE(waited, std::chrono::milliseconds(200));
        EXPECT_LT(waited, std::chrono::seconds(3));
    }
    TFileLock again(File, 0);
    EXPECT_TRUE(again.Acquire()) << "released with its holder";

    // A link at the lock's name is never followed: the file it leads to is neither made nor opened.
    const fs::path elsewhere = Dir / "elsewhere";
    fs::create_directory(elsewhere);
    Put(elsewhere / "scores.dat", "table");
    // The link leads to a name that does not exist, so an open that followed it and could create
    // files would leave victim behind.
    fs::create_symlink(Dir / "victim", elsewhere / ".scores.dat.lock");
    EXPECT_FALSE(TFileLock((elsewhere / "scores.dat").string(), 0).Acquire());
    EXPECT_FALSE(fs::exists(Dir / "victim"));
}

}  // namespace
