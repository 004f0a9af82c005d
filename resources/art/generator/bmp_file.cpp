/*
 * Builds an uncompressed Windows bitmap in memory and writes it to disk in one go. Both writers
 * work out the padded row length, let Headers lay down the fixed part, append the pixels from the
 * last row up, and hand the buffer to Save. The target is opened only then, so an image that
 * Write8 rejects leaves an existing file untouched.
 */
#include "resources/art/generator/bmp_file.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

#include "resources/art/generator/little_endian.h"

namespace {

// BITMAPFILEHEADER and BITMAPINFOHEADER; rows are stored bottom-up.
QByteArray Headers(int width, int height, int bits, std::uint32_t paletteEntries, std::uint32_t pixelBytes)
{
    // Where the pixels start: 54 without a palette, 54 + 256 * 4 = 1078 with a full one.
    const std::uint32_t offBits = 14 + 40 + paletteEntries * 4;
    QByteArray out;
    out.append("BM");
    PutU32(out, offBits + pixelBytes);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, offBits);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(bits));
    PutU32(out, 0);  // BI_RGB
    PutU32(out, pixelBytes);
    PutU32(out, 2835);  // 72 dpi
    PutU32(out, 2835);
    PutU32(out, paletteEntries);
    PutU32(out, 0);
    return out;
}

bool Save(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, and flushing here brings a late disk error into the result.
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

bool TBmpFile::Write24(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const int stride = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray out = Headers(rgb.width(), rgb.height(), 24, 0, static_cast<std::uint32_t>(stride * rgb.height()));
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int written = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
            written += 3;
        }
        for (; written < stride; ++written)
            out.append('\0');
    }
    return Save(out, path);
}

bool TBmpFile::Write8(const QImage& image, const QString& path)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 256)
        return false;
    const int stride = (image.width() + 3) / 4 * 4;
    QByteArray out = Headers(image.width(), image.height(), 8, 256, static_cast<std::uint32_t>(stride * image.height()));
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        // The header announces 256 entries, so a shorter table must be filled up or the pixels
        // would miss their offset.
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        // Copies the pixel bytes alone; the padding is written as zeros, not taken from the
        // image's memory.
        out.append(reinterpret_cast<const char*>(line), image.width());
        for (int pad = image.width(); pad < stride; ++pad)
            out.append('\0');
    }
    return Save(out, path);
}
