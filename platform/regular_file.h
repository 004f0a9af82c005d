#pragma once

#include <cstddef>
#include <string>

// How reading one of the game's own files went.
enum class TReadResult {
    Read,        // bytes holds the file's start, at most limit bytes
    Missing,     // no such file (or a path through a missing folder)
    Unreadable,  // it exists but cannot be read, or is no regular file
};

// Reads at most limit bytes from the start of path into bytes (which is
// replaced). Links are followed, but only a regular file is read: a FIFO, a
// device or a folder is never opened for reading nor waited on, so a planted
// link to /dev/zero or a pipe cannot make the game hang or fill its memory.
TReadResult ReadRegularFile(const char* path, std::size_t limit, std::string& bytes);
