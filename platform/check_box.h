#pragma once

#include "platform/button.h"

// A two-state check box; BS_AUTOCHECKBOX toggles itself on a click. A click
// sends WM_COMMAND with its id (BN_CLICKED) to the parent.
class TCheckBox : public TButton {
public:
    TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    TCheckBox(TWindow* parent, int resourceId, TModule* module = nullptr);

    void Check() { SetCheck(BF_CHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    // BF_CHECKED or BF_UNCHECKED. Kept by the object, so it works before the
    // window exists too.
    void SetCheck(UINT state);
    UINT GetCheck() const;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    UINT State = BF_UNCHECKED;
    friend class TCheckBoxWidget;
};
