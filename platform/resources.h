#pragma once

#include <cstddef>

// A raw-data resource of the program (a wave, a bitmap file, the cursor or
// icon picture), embedded in the executable and found by its name. Its bytes
// stay where they are for the whole run and are never freed, like a loaded
// and locked resource of the old platform.
struct TResource {
    const void* Data = nullptr;
    std::size_t Size = 0;

    explicit operator bool() const { return Data != nullptr; }
};

// Finds and loads the resource of that name ("IDWAV_LUMOSET", "IDBMP_SPLASH");
// an empty TResource (Data null) when the program holds no such name. Asking
// twice for one name gives the same bytes at the same address.
TResource FindResource(const char* name);

// The picture of that name drawn for screens of twice the density ("name@2x"),
// or an empty TResource when the program has none.
TResource FindTwiceResource(const char* name);

// The name of the resource whose bytes begin at data, or null when data is not
// the start of a resource handed out by FindResource; *size (when given) gets
// its size. Sound uses it to bound a wave by its real size and to say which
// wave was asked for.
const char* ResourceNameOf(const void* data, std::size_t* size = nullptr);
