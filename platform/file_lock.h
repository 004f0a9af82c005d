#pragma once

#include <string>

// An exclusive lock for one read-change-write of a file that two programs may
// do at about the same time (two games finishing close together, one table).
// It is held for that span only, never while the player is asked anything.
// The lock is an flock on a small file of the player's beside the file's
// target, ".<name>.lock" (mode 0600, so no other user can hold it), which is
// left in place: removing it would let a third program lock a new file of
// that name while a second still holds the old one.
class TFileLock {
public:
    // A holder writes 230 bytes and a rename: far less than this.
    static constexpr int WaitMilliseconds = 5000;

    explicit TFileLock(std::string fileName, int waitMilliseconds = WaitMilliseconds);
    ~TFileLock();  // releases the lock
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Takes the lock, waiting for a holder at most waitMilliseconds. False
    // when it cannot be had: the folder cannot be written, a link or a file
    // that is not the player's stands at the lock's name, or a holder never
    // lets go.
    bool Acquire();

private:
    std::string File;
    int Wait;
    int Fd = -1;
};
