#pragma once

#include "platform/control.h"

// A static control: text (left, centred, right, word-wrapped over several
// lines, SS_SUNKEN or WS_BORDER framed), an etched line (SS_ETCHEDHORZ,
// SS_ETCHEDVERT, SS_ETCHEDFRAME) or a picture (SS_BITMAP, the text naming the
// bitmap resource; SS_CENTERIMAGE centres it, otherwise it sits top-left and
// is cut to the control). Statics take no clicks: a click on one reaches the
// parent as its own WM_LBUTTONDOWN.
class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLimit = 0,
            TModule* module = nullptr);
    TStatic(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

    void SetText(const char* text) { SetWindowText(text); }
    int GetText(char* buffer, int maxChars) const { return GetWindowText(buffer, maxChars); }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
