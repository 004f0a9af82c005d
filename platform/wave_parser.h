#pragma once

// The RIFF WAVE reader behind sndPlaySound: a pure function of the bytes, so
// it can be tried on any input, hostile ones included.

#include <cstddef>
#include <cstdint>
#include <optional>

// A RIFF WAVE image larger than this is not one of ours: it is refused rather
// than trusted with a header that would have us read far beyond the caller's data.
constexpr std::uint32_t MaxWaveSize = 64u << 20;

// The PCM samples of a wave, still inside the image they were found in.
struct TWave {
    std::uint16_t Channels = 0;  // 1 or 2
    std::uint32_t Rate = 0;      // samples per second, 1000 to 384000
    std::uint16_t Bits = 0;      // 8 (unsigned) or 16 (signed)
    const std::uint8_t* Samples = nullptr;
    std::uint32_t Bytes = 0;  // whole frames only

    // The length rounded up to the millisecond.
    unsigned DurationMs() const;
};

// Reads the RIFF header and its chunks up to the data chunk. known is the real
// size of the image when the caller knows it (a resource or a file): nothing at
// or beyond image + known is read. With known 0 only the header tells the size,
// as for a pointer handed in from memory, and up to MaxWaveSize + 8 bytes may be
// read. Empty for anything but 8- or 16-bit PCM, mono or stereo, with
// consistent block sizes and a format chunk before the samples.
std::optional<TWave> ParseWave(const std::uint8_t* image, std::size_t known);
