#pragma once

#include "platform/control.h"

// A push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON; BS_MULTILINE wraps its
// text). A click sends WM_COMMAND with its id (BN_CLICKED) to the parent.
class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false,
            TModule* module = nullptr);
    TButton(TWindow* parent, int resourceId, TModule* module = nullptr);

    // Acts as a click by the player.
    void Click();

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
