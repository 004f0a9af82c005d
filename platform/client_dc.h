#pragma once

#include "platform/dc.h"

class TWindow;

// Draws on a window's client area. The window keeps what is drawn on it, and
// each drawing call puts the changed rectangle on the screen before it
// returns, so a drawing followed by a Sleep shows during the Sleep.
class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& window);
    explicit TClientDC(TWindow* window) : TClientDC(*window) {}
    ~TClientDC() override;

protected:
    TBitmap* Surface() const override;
    void Changed(const TRect& rect) override;

private:
    HWND Window;
};
