#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"

TReadResult ReadRegularFile(const char* path, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    // Looked at before opening, since opening some devices already acts.
    struct stat info{};
    if (::stat(path, &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TReadResult::Missing : TReadResult::Unreadable;
    if (!S_ISREG(info.st_mode))
        return TReadResult::Unreadable;

    // Non-blocking, so that a FIFO put in its place meanwhile does not wait for
    // a writer; what was opened is checked again.
    const int fd = FileOps().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? TReadResult::Missing : TReadResult::Unreadable;
    TReadResult result = TReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        result = TReadResult::Unreadable;
    char chunk[16384];
    while (result == TReadResult::Read && bytes.size() < limit) {
        const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t got = FileOps().Read(fd, chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            result = TReadResult::Unreadable;
        else if (got == 0)
            break;
        else
            bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (result != TReadResult::Read)
        bytes.clear();
    return result;
}
