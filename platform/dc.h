#pragma once

#include "platform/rect.h"
#include "platform/win_styles.h"
#include "platform/win_types.h"

class TBitmap;

// A device context: something to draw on. Every surface is 32-bit RGB, and
// BitBlt is exact on the pixels for SRCCOPY, SRCAND and SRCPAINT (also
// SRCINVERT, NOTSRCCOPY, BLACKNESS, WHITENESS): integer geometry, clipped to
// both surfaces, no scaling and no smoothing.
class TDC {
public:
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;
    virtual ~TDC();

    bool BitBlt(int x, int y, int w, int h, const TDC& source, int sourceX, int sourceY, DWORD rop = SRCCOPY);
    bool BitBlt(const TRect& destination, const TDC& source, const TPoint& sourcePoint, DWORD rop = SRCCOPY);
    // One colour over the rectangle.
    bool FillRect(const TRect& rect, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    // Whether there is something to draw on (a memory DC needs a bitmap selected).
    bool IsValid() const;
    // The size of the surface.
    TSize GetSize() const;

protected:
    TDC() = default;
    // The pixels drawn on, or null.
    virtual TBitmap* Surface() const = 0;
    // Called after each drawing call with the rectangle it changed.
    virtual void Changed(const TRect& rect);
};
