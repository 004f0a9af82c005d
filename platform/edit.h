#pragma once

#include "platform/control.h"

// An edit control: one line or ES_MULTILINE, ES_LEFT / ES_CENTER / ES_RIGHT,
// ES_READONLY, WS_BORDER. textLimit counts bytes of UTF-8 with the
// terminator, as the old library did: a limit of 11 takes 10 bytes, and
// typing that would go beyond it is refused (never cutting a character).
//
// Keys reach the edit's response table first: a class derived from TEdit that
// maps WM_KEYDOWN gets the key press (as a virtual-key code) and the edit
// does nothing more with it; with WM_GETDLGCODE answering DLGC_WANTALLKEYS it
// gets Tab, Enter and Escape too, instead of the dialog.
class TEdit : public TControl {
public:
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0,
          bool multiline = false, TModule* module = nullptr);
    TEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

    void SetText(const char* text) { SetWindowText(text); }
    int GetText(char* buffer, int maxChars) const { return GetWindowText(buffer, maxChars); }
    void Clear() { SetWindowText(""); }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    UINT TextLimit;
    friend class TEditWidget;
};
