/*
 * Walks the chunks of a RIFF WAVE image in memory and returns a view of its PCM samples without
 * copying them. A valid format chunk has to come before the data chunk, the first data chunk ends
 * the walk, and other chunks are skipped by their size. The result points into the caller's image,
 * which must outlive it.
 */
#include "platform/wave_parser.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p)
{
    // The top byte is widened to unsigned first: shifted by 24 as an int, a value of 0x80 or more
    // would reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Compares byte by byte and stops at the first difference, so that a short
// text passed by mistake is never read past its end.
bool TagIs(const std::uint8_t* p, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        if (p[i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

}  // namespace

unsigned TWave::DurationMs() const
{
    // Channels, Bits / 8 and Rate must be nonzero, as they are in a parsed wave. One frame at
    // 44100 Hz gives (1000 + 44099) / 44100 = 1 ms.
    std::uint64_t frames = Bytes / (Channels * (Bits / 8u));
    return static_cast<unsigned>((frames * 1000 + Rate - 1) / Rate);
}

std::optional<TWave> ParseWave(const std::uint8_t* image, std::size_t known)
{
    if (!image || (known && known < 12) || !TagIs(image, "RIFF"))
        return std::nullopt;
    std::uint32_t riffSize = Le32(image + 4);
    if (riffSize < 4 || riffSize > MaxWaveSize || !TagIs(image + 8, "WAVE"))
        return std::nullopt;
    std::size_t end = std::size_t{riffSize} + 8;
    if (known && end > known)
        return std::nullopt;

    TWave wave;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= end) {
        const std::uint8_t* chunk = image + at;
        std::uint32_t size = Le32(chunk + 4);
        // Compared by subtraction, which the loop condition keeps from going below zero, so a huge
        // size cannot wrap the sum.
        if (size > end - at - 8)
            return std::nullopt;
        const std::uint8_t* body = chunk + 8;
        if (TagIs(chunk, "fmt ")) {
            if (haveFormat || size < 16)
                return std::nullopt;
            std::uint16_t format = Le16(body);
            wave.Channels = Le16(body + 2);
            wave.Rate = Le32(body + 4);
            std::uint32_t byteRate = Le32(body + 8);
            std::uint16_t blockAlign = Le16(body + 12);
            wave.Bits = Le16(body + 14);
            bool pcm = format == 1 && (wave.Bits == 8 || wave.Bits == 16) &&
                       (wave.Channels == 1 || wave.Channels == 2) && wave.Rate >= 1000 && wave.Rate <= 384000 &&
                       blockAlign == wave.Channels * wave.Bits / 8 && byteRate == wave.Rate * blockAlign;
            if (!pcm)
                return std::nullopt;
            haveFormat = true;
        } else if (TagIs(chunk, "data")) {
            if (!haveFormat)
                return std::nullopt;
            std::uint32_t frame = wave.Channels * wave.Bits / 8u;
            wave.Samples = body;
            // Drops a partial last frame: 10 bytes of 4-byte frames become 8.
            wave.Bytes = size / frame * frame;
            return wave;
        }
        at += 8 + std::size_t{size} + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}
