#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

// A scratch folder of this fuzzing process, in memory when the machine has
// /dev/shm, removed at exit; the targets that go through real files write there.
inline const std::filesystem::path& FuzzFolder()
{
    static const struct TFolder {
        std::filesystem::path Path;
        TFolder()
        {
            const std::filesystem::path base =
                std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
            Path = base / ("quorvane_fuzz_" + std::to_string(::getpid()));
            std::filesystem::create_directories(Path);
        }
        ~TFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    } folder;
    return folder.Path;
}

// Puts bytes into a file of the scratch folder and gives its path.
inline std::string FuzzFile(const char* name, std::string_view bytes)
{
    const std::string path = (FuzzFolder() / name).string();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}
