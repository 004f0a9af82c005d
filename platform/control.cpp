/*
 * Sets up child controls, either with an id and rectangle given in code or as aliases whose
 * rectangle and style come later from a dialog template. An alias has to go through BindToTemplate
 * before Create can succeed.
 */
#include "platform/control.h"

#include "platform/dialog_template.h"
#include "platform/window_impl.h"

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module), Alias(false)
{
    TWindowImpl::Of(*this).IsControl = true;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module)
    : TWindow(parent, nullptr, module), Alias(true)
{
    TWindowImpl::Of(*this).IsControl = true;
    Attr.Id = resourceId;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TControl::~TControl() = default;

bool TControl::Create()
{
    // An alias whose id matched no template control was never given a rectangle, so it gets no
    // window.
    if (Alias && !Bound)
        return false;
    return TWindow::Create();
}

void TControl::BindToTemplate(const TControlTemplate& control, const TRect& pixels)
{
    // Replaces the constructor's style, so a template control without WS_VISIBLE starts hidden.
    Attr.Style = control.Style | WS_CHILD;
    Attr.ExStyle = control.ExStyle;
    Attr.X = pixels.left;
    Attr.Y = pixels.top;
    Attr.W = pixels.Width();
    Attr.H = pixels.Height();
    // A text set before the dialog existed wins over the template's.
    if (Title.empty())
        Title = control.Text;
    Bound = true;
}

void TControl::NotifyParent(UINT code)
{
    // Without a parent the notification is dropped.
    if (TWindow* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(GetId()), code),
                            reinterpret_cast<LPARAM>(GetHandle()));
}
