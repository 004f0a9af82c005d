/*
 * Holds a lock by keeping open the descriptor of a hidden file beside the target, with an
 * exclusive flock on it. Acquire sets Fd only after the file has passed its checks and the flock
 * has succeeded, so the destructor unlocks by closing that one descriptor, and a repeated Acquire
 * returns true at once.
 */
#include "platform/file_lock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"
#include "platform/write_target.h"

TFileLock::TFileLock(std::string fileName, int waitMilliseconds) : File(std::move(fileName)), Wait(waitMilliseconds) {}

TFileLock::~TFileLock()
{
    if (Fd >= 0)
        ::close(Fd);
}

bool TFileLock::Acquire()
{
    if (Fd >= 0)
        return true;
    // Beside the target, so that games reaching one table through links of
    // different names still share one lock.
    TWriteTarget where;
    if (!FindWriteTarget(File, where))
        return false;
    const std::string lock = where.Folder + "/." + where.Name + ".lock";
    const int fd = FileOps().Open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Wait);
    // Polled instead of blocking, so the deadline can be kept. The clock is read only after a
    // failed try, so a Wait of 0 still tries once; 5000 allows roughly 500 tries.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Fd = fd;
    return true;
}
