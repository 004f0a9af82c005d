/*
 * Keeps the replaceable table of file calls, one for the whole process and filled with the real
 * system calls at first use, and builds on it a write that goes on until every byte is out.
 */
#include "platform/file_ops.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

TFileOps TFileOps::System()
{
    TFileOps ops;
    ops.Open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    ops.Read = [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); };
    ops.Write = [](int fd, const void* buffer, std::size_t size) { return ::write(fd, buffer, size); };
    ops.Fsync = [](int fd) { return ::fsync(fd); };
    ops.Rename = [](const char* from, const char* to) { return std::rename(from, to); };
    ops.Link = [](const char* from, const char* to) { return ::link(from, to); };
    return ops;
}

TFileOps& FileOps()
{
    static TFileOps ops = TFileOps::System();
    return ops;
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        // If a call takes 100 of 230 bytes, the next starts at bytes + 100 with 130 to go.
        const ssize_t put = FileOps().Write(fd, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too: retrying without progress might never end.
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}
