#include "platform/file_replacement.h"

#include <cerrno>
#include <ctime>
#include <mutex>
#include <random>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"
#include "platform/write_target.h"

namespace {

constexpr char NameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;

std::string RandomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof NameLetters - 2);
    std::string suffix;
    for (std::size_t i = 0; i < SuffixLength; ++i)
        suffix += NameLetters[letter(generator)];
    return suffix;
}

std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + SuffixLength || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size()))
        if (std::string_view(NameLetters).find(c) == std::string_view::npos)
            return false;
    return true;
}

// Leftovers are what crashed runs left behind, so one sweep for a file per run
// finds them all; the settings file is replaced at every save, and scanning
// its folder each time would cost for nothing.
bool FirstSweepOf(const std::string& target)
{
    static std::mutex lock;
    static std::set<std::string> swept;
    std::lock_guard guard(lock);
    return swept.insert(target).second;
}

}  // namespace

TFileReplacement::TFileReplacement(std::string fileName) : File(std::move(fileName)) {}

TFileReplacement::~TFileReplacement() { Discard(); }

bool TFileReplacement::Prepare()
{
    Discard();
    // A link of the player's is replaced at its target: the file the player
    // linked keeps getting the new table or settings, and the link stays a link.
    TWriteTarget where;
    if (!FindWriteTarget(File, where))
        return false;
    Target = where.Target;
    Folder = where.Folder;
    Name = where.Name;
    struct stat info{};
    const bool exists = ::lstat(Target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && !S_ISREG(info.st_mode))
        return false;

    // O_EXCL with O_NOFOLLOW: a name that exists in any form, a link included,
    // is never opened; another name is tried instead.
    for (int attempt = 0; attempt < 100 && Fd < 0; ++attempt) {
        Temporary = Folder + "/" + TemporaryPrefix(Name) + RandomSuffix();
        Fd = FileOps().Open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST)
            break;
    }
    if (Fd < 0) {
        Temporary.clear();
        return false;
    }
    // Held while the file is ours, so a cleaner of leftovers can tell it is live.
    ::flock(Fd, LOCK_EX | LOCK_NB);
    if (exists && ::fchmod(Fd, info.st_mode & 07777) != 0) {
        Discard();
        return false;
    }
    return true;
}

bool TFileReplacement::Commit(std::string_view bytes) { return PutInPlace(bytes, true); }

bool TFileReplacement::CommitIfAbsent(std::string_view bytes) { return PutInPlace(bytes, false); }

bool TFileReplacement::PutInPlace(std::string_view bytes, bool replace)
{
    if (Fd < 0)
        return false;
    // The data must be on the disk before the rename or the link makes it the
    // file. A link, unlike a rename, fails where anything stands at the name.
    if (!WriteAll(Fd, bytes.data(), bytes.size()) || FileOps().Fsync(Fd) != 0 ||
        (replace ? FileOps().Rename(Temporary.c_str(), Target.c_str())
                 : FileOps().Link(Temporary.c_str(), File.c_str())) != 0) {
        Discard();
        return false;
    }
    if (!replace)
        ::unlink(Temporary.c_str());
    ::close(Fd);
    Fd = -1;
    Temporary.clear();
    // The rename itself must reach the disk too.
    const int folder = FileOps().Open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder >= 0) {
        FileOps().Fsync(folder);
        ::close(folder);
    }
    RemoveLeftovers();
    return true;
}

void TFileReplacement::Discard()
{
    if (Fd < 0)
        return;
    ::unlink(Temporary.c_str());
    ::close(Fd);
    Fd = -1;
    Temporary.clear();
}

void TFileReplacement::RemoveLeftovers() const
{
    if (!FirstSweepOf(Target))
        return;
    DIR* folder = ::opendir(Folder.c_str());
    if (!folder)
        return;
    const std::string prefix = TemporaryPrefix(Name);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name, prefix))
            continue;
        // Only a regular file of ours, unused for a minute and not locked by a
        // writer that is still at work; a link at such a name is not ours.
        const int fd = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info{};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > LeftoverAgeSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}
