#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/file_ops.h"

namespace testsupport {

// Makes the game's file operations fail as a disk or a file system can, which
// file modes cannot show when the suite runs as root. The real calls are back
// when the object goes.
class TFileFaults {
public:
    TFileFaults() = default;
    ~TFileFaults() { FileOps() = TFileOps::System(); }
    TFileFaults(const TFileFaults&) = delete;
    TFileFaults& operator=(const TFileFaults&) = delete;

    // Opens of a path whose last part is name fail with error; with
    // readsOnly, only opens for reading do (creating and replacing still work).
    void FailOpen(const std::string& name, int error, bool readsOnly = false);
    // Opens that create a file whose last part starts with prefix.
    void FailCreate(const std::string& prefix, int error);
    // Every read, write, sync or rename fails with error.
    void FailRead(int error);
    void FailWrite(int error);
    void FailFsync(int error);
    void FailRename(int error);
    // Calls before(path) ahead of every open that creates a file, then opens:
    // a test plants what another program could put there in that instant.
    void BeforeCreate(std::function<void(const std::string& path)> before);
    // Adds the bytes each read returns to bytes, and each rename to renames:
    // how much of a file was read, how many times one was replaced.
    void CountReadBytes(std::size_t& bytes);
    void CountRenames(int& renames);
};

}  // namespace testsupport
