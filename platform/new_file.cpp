/*
 * Creates a file exclusively, writes and syncs it, and removes it if a later step fails.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/file_ops.h"

bool CreateNewFile(const char* path, std::string_view bytes)
{
    const int fd = FileOps().Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && FileOps().Fsync(fd) == 0;
    // The close comes first, so the descriptor is released even after a failed write.
    if (::close(fd) != 0 || !written) {
        ::unlink(path);
        return false;
    }
    return true;
}
