#pragma once

#include <QString>

#include <vector>

// Writes a RIFF WAVE file in the game's one sample format: PCM, one channel,
// 22050 samples per second, 8 bits unsigned (128 is silence).
class TWaveFile {
public:
    static constexpr int SampleRate = 22050;

    // samples run from -1 to 1; anything beyond is clipped.
    static bool Write(const std::vector<float>& samples, const QString& path);
};
