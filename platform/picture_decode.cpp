#include "platform/picture_decode.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <climits>
#include <cstring>

namespace {

const char* FormatOf(const unsigned char* bytes, std::size_t size)
{
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= sizeof png && std::memcmp(bytes, png, sizeof png) == 0)
        return "png";
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return "bmp";
    return nullptr;
}

}  // namespace

QImage DecodePicture(const void* data, std::size_t size)
{
    QImage image;
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX))
        return image;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (const char* format = FormatOf(bytes, size)) {
        // Even with a format named, the toolkit's reader asks every plugin
        // first unless it is told not to guess.
        QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
        QBuffer buffer(&view);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (reader.read(&image))
            return image;
    }
    // Anything else, and bytes that only look like one of the two, are left
    // to the toolkit's own guess.
    image.loadFromData(bytes, static_cast<int>(size));
    return image;
}
