#pragma once

#include <cstddef>
#include <functional>

#include <sys/types.h>

// The system calls through which the game reads, creates and replaces its own
// files (settings, high scores, language files, waves read from files). A test
// swaps one of them to make it fail the way a disk or a file system can: file
// modes cannot show that, since the suite may run as root.
struct TFileOps {
    std::function<int(const char* path, int flags, mode_t mode)> Open;
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> Read;
    std::function<ssize_t(int fd, const void* buffer, std::size_t size)> Write;
    std::function<int(int fd)> Fsync;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(const char* from, const char* to)> Link;

    // The real calls.
    static TFileOps System();
};

// The calls in use. A test that replaces some puts TFileOps::System() back.
TFileOps& FileOps();

// Writes all size bytes through FileOps().Write, going on after interrupts and
// short writes. False on any failure.
bool WriteAll(int fd, const void* data, std::size_t size);
