#pragma once

#include <QByteArray>

#include <cstdint>

// The BMP and RIFF WAVE headers store their numbers little-endian.
inline void PutU16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

inline void PutU32(QByteArray& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}
