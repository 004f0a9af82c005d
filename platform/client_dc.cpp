/*
 * Keeps the window's handle and looks it up at each use; when no window is found, there is no
 * surface and changes are dropped.
 */
#include "platform/client_dc.h"

#include "platform/window_impl.h"

TClientDC::TClientDC(TWindow& window) : Window(window.GetHandle()) {}

TClientDC::~TClientDC() = default;

TBitmap* TClientDC::Surface() const
{
    TWindow* w = TWindowImpl::Find(Window);
    return w ? TWindowImpl::Of(*w).Surface() : nullptr;
}

void TClientDC::Changed(const TRect& rect)
{
    if (TWindow* w = TWindowImpl::Find(Window))
        TWindowImpl::Of(*w).MarkChanged(rect);
}
