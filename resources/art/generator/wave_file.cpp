#include "resources/art/generator/wave_file.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/art/generator/little_endian.h"

bool TWaveFile::Write(const std::vector<float>& samples, const QString& path)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    QByteArray out;
    out.append("RIFF");
    // An odd data chunk is followed by one pad byte that the RIFF size counts.
    const std::uint32_t pad = dataBytes & 1u;
    PutU32(out, 4 + (8 + 16) + (8 + dataBytes + pad));
    out.append("WAVE");
    out.append("fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate);  // bytes per second: one byte per sample
    PutU16(out, 1);           // block align
    PutU16(out, 8);           // bits per sample
    out.append("data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        const int value = static_cast<int>(std::lround(128.0f + clipped * 127.0f));
        out.append(static_cast<char>(std::clamp(value, 0, 255)));
    }
    if (pad)
        out.append(static_cast<char>(128));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(out) == out.size() && file.flush();
}
