#pragma once

#include "platform/dc.h"

// Draws on the bitmap selected into it; nothing to draw on until one is.
// The bitmap stays the caller's and must outlive its selection.
class TMemoryDC : public TDC {
public:
    TMemoryDC();
    // Compatible with dc: every surface here has the same format.
    explicit TMemoryDC(const TDC& dc);
    ~TMemoryDC() override;

    void SelectObject(TBitmap& bitmap);
    // Deselects the bitmap.
    void RestoreBitmap();
    TBitmap* GetBitmap() const { return Selected; }

protected:
    TBitmap* Surface() const override;

private:
    TBitmap* Selected = nullptr;
};
