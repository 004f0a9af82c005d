#pragma once

#include <cstddef>
#include <memory>

#include "platform/win_types.h"

class QImage;
class TDC;
class TModule;

// A bitmap: 32-bit RGB pixels with the alpha byte always 0xff, so that the
// raster operations of BitBlt work bit for bit on the colours. Its size and
// coordinates are logical pixels; on a screen of twice the density it holds 2
// x 2 device pixels for each of them (Ratio() 2).
class TBitmap {
public:
    // A black bitmap of that size, at the screen's ratio.
    TBitmap(int width, int height);
    // The same, "compatible" with dc (every surface here has one format).
    TBitmap(const TDC& dc, int width, int height);
    // The named bitmap resource ("IDBMP_..."): a BMP file, 8-bit palettised or
    // true colour, or any format the toolkit reads. At ratio 2 the resource's 2x
    // picture ("IDBMP_...@2x") when the program has one, else the 1x picture at
    // ratio 1. IsValid() is false when the resource is missing or cannot be read.
    TBitmap(TModule* module, const char* resName);
    // A bitmap decoded from the bytes of a picture file, at ratio 1.
    TBitmap(const void* data, std::size_t size);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    bool IsValid() const;
    int Width() const;
    int Height() const;
    // Device pixels per logical pixel: 1 or 2.
    int Ratio() const;
    // 0x00BBGGRR, CLR_INVALID outside the bitmap. At ratio 2 a logical pixel
    // reads as its upper-left device pixel and is set whole.
    COLORREF GetPixel(int x, int y) const;
    bool SetPixel(int x, int y, COLORREF color);

    // The pixels, for the layer: device pixels, with the ratio as the image's
    // device-pixel ratio.
    QImage& Image();
    const QImage& Image() const;

private:
    std::unique_ptr<QImage> Pixels;
};
