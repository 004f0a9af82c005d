/*
 * Replaces entries of the shared FileOps() table with lambdas that fail with a chosen errno, call
 * back or count. The ones for Open and the counters capture the entry they replace and pass calls
 * on to it, so they stack, the newest running first. The failing Read, Write, Fsync and Rename
 * drop what was there, so a counter must be installed after them to see those calls.
 */
#include "tests/support/file_faults.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace testsupport {

namespace {

std::string LastPart(const char* path)
{
    const std::string whole = path;
    const std::size_t slash = whole.rfind('/');
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

}  // namespace

void TFileFaults::FailOpen(const std::string& name, int error, bool readsOnly)
{
    FileOps().Open = [name, error, readsOnly, open = FileOps().Open](const char* path, int flags, mode_t mode) {
        // The access mode is a field, not a flag: O_RDONLY is 0, so it has to be masked out and
        // compared.
        if (LastPart(path) == name && (!readsOnly || (flags & O_ACCMODE) == O_RDONLY)) {
            errno = error;
            return -1;
        }
        return open(path, flags, mode);
    };
}

void TFileFaults::FailCreate(const std::string& prefix, int error)
{
    FileOps().Open = [prefix, error, open = FileOps().Open](const char* path, int flags, mode_t mode) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        if ((flags & O_CREAT) && LastPart(path).rfind(prefix, 0) == 0) {
            errno = error;
            return -1;
        }
        return open(path, flags, mode);
    };
}

void TFileFaults::FailRead(int error)
{
    FileOps().Read = [error](int, void*, std::size_t) -> ssize_t {
        errno = error;
        return -1;
    };
}

void TFileFaults::FailWrite(int error)
{
    FileOps().Write = [error](int, const void*, std::size_t) -> ssize_t {
        errno = error;
        return -1;
    };
}

void TFileFaults::FailFsync(int error)
{
    FileOps().Fsync = [error](int) {
        errno = error;
        return -1;
    };
}

void TFileFaults::FailRename(int error)
{
    FileOps().Rename = [error](const char*, const char*) {
        errno = error;
        return -1;
    };
}

void TFileFaults::BeforeCreate(std::function<void(const std::string& path)> before)
{
    FileOps().Open = [before, open = FileOps().Open](const char* path, int flags, mode_t mode) {
        if (flags & O_CREAT)
            before(path);
        return open(path, flags, mode);
    };
}

void TFileFaults::CountReadBytes(std::size_t& bytes)
{
    // Holds a reference: bytes must live as long as this entry is installed.
    FileOps().Read = [&bytes, read = FileOps().Read](int fd, void* buffer, std::size_t size) {
        const ssize_t got = read(fd, buffer, size);
        // A failed read returns -1, which would be a huge number as size_t.
        bytes += got > 0 ? static_cast<std::size_t>(got) : 0;
        return got;
    };
}

void TFileFaults::CountRenames(int& renames)
{
    FileOps().Rename = [&renames, rename = FileOps().Rename](const char* from, const char* to) {
        ++renames;
        return rename(from, to);
    };
}

}  // namespace testsupport
