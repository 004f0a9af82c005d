#pragma once

#include <cstddef>
#include <memory>

#include "platform/win_types.h"

class QImage;
class TDC;
class TModule;

// A bitmap: 32-bit RGB pixels with the alpha byte always 0xff, so that the
// raster operations of BitBlt work bit for bit on the colours.
class TBitmap {
public:
    // A black bitmap of that size.
    TBitmap(int width, int height);
    // The same, "compatible" with dc (every surface here has one format).
    TBitmap(const TDC& dc, int width, int height);
    // The named bitmap resource ("IDBMP_..."): a BMP file, 8-bit palettised or
    // true colour, or any format the toolkit reads. IsValid() is false when the
    // resource is missing or cannot be read.
    TBitmap(TModule* module, const char* resName);
    // A bitmap decoded from the bytes of a picture file.
    TBitmap(const void* data, std::size_t size);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    bool IsValid() const;
    int Width() const;
    int Height() const;
    // 0x00BBGGRR, CLR_INVALID outside the bitmap.
    COLORREF GetPixel(int x, int y) const;
    bool SetPixel(int x, int y, COLORREF color);

    // The pixels, for the layer.
    QImage& Image();
    const QImage& Image() const;

private:
    std::unique_ptr<QImage> Pixels;
};
