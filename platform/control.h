#pragma once

#include "platform/window.h"

struct TControlTemplate;

// The base of the controls. A control is made either in code, with an id and
// a position in pixels of the parent's client area, or as an alias of a
// control of the parent dialog's template (the constructor that takes only
// the id), which it is bound to when the dialog is created.
class TControl : public TWindow {
public:
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TControl() override;

    // An alias is made only once bound to its template control.
    bool Create() override;

    // Whether the control stands for a template control.
    bool IsAlias() const { return Alias; }
    // Takes the kind, style, rectangle (in pixels) and text of a template control.
    void BindToTemplate(const TControlTemplate& control, const TRect& pixels);

protected:
    // The WM_COMMAND notification code sent to the parent, with this control's id.
    void NotifyParent(UINT code);

private:
    bool Alias;
    bool Bound = false;
};
