#pragma once

#include "platform/window.h"

class QEventLoop;
struct TDialogTemplate;

// A dialog built from a registered template (platform/dialog_template.h).
// It has no title bar and is centred on the screen. Controls of the template
// can be given objects before the dialog exists, with the controls' "alias"
// constructors (TStatic(this, 15032)); when the dialog is created they are
// bound to their template controls, and the other template controls get
// objects of the layer's own.
//
// Keys: Escape sends IDCANCEL; Enter sends the command of the focused push
// button, or IDOK (the default push button's id when the template has one);
// Tab and Shift+Tab move among WS_TABSTOP controls; a control whose
// WM_GETDLGCODE answers DLGC_WANTALLKEYS gets all of them instead. IDOK and
// IDCANCEL that the dialog's own tables do not take end the dialog (CmOk,
// CmCancel below).
class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resId, TModule* module = nullptr);
    ~TDialog() override;

    // Runs the dialog modally: returns the value given to CloseWindow or
    // Destroy, or -1 when there is no template of that id. Posted messages go
    // on being delivered while it runs.
    virtual int Execute();
    // Creates the dialog modeless and shows it (painted before this returns,
    // so it shows during a following Sleep); false when there is no template.
    bool Create() override;
    // Ends the dialog with retVal (a modal one returns it from Execute).
    void Destroy(int retVal = IDCANCEL) override;
    void CloseWindow(int retVal = IDCANCEL) override;
    void SetupWindow() override;

    // The library's defaults for IDOK and IDCANCEL: close with that value. They
    // are not virtual: a class that wants Enter or Escape for itself maps IDOK or
    // IDCANCEL in its own response table, and a handler of its own named CmOk
    // for another command does not change what Enter does.
    void CmOk();
    void CmCancel();

    // The modal dialog running now (the innermost), or null.
    static TDialog* GetActiveModal();

    static const TResponseTable<TDialog> Responses;

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(QWidget* parentWidget) override;

private:
    int ResId;
    bool Modal = false;
    int Result = 0;
    bool Ended = false;
    const TDialogTemplate* Template = nullptr;
    std::vector<std::unique_ptr<TWindow>> OwnControls;
    QEventLoop* Loop = nullptr;

    bool MakeWindow();
};
