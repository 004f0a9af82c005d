#pragma once

#include "platform/dc.h"

class TWindow;

// Draws on a window's client area. The window keeps what is drawn on it; the
// changed rectangles reach the screen together at the next pause (a Sleep, a
// synchronous sound, a modal loop or message box, the return to the event
// loop), so a drawing followed by a Sleep shows during the Sleep.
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
