/*
 * Keeps the checked state in TCheckBox and mirrors it in a Qt widget. A player's click goes from
 * the widget's clicked signal to the object, found through its handle, and then to the parent as
 * WM_COMMAND. SetCheck works the other way: it stores the state first and then updates the widget,
 * if there is one, with its signals blocked.
 */
#include "platform/check_box.h"

#include <QCheckBox>

#include "platform/window_impl.h"

// A check box; without BS_AUTOCHECKBOX a click does not change its state
// (the program does, with SetCheck).
class TCheckBoxWidget : public QCheckBox {
public:
    TCheckBoxWidget(QWidget* parent, HWND handle, bool automatic) : QCheckBox(parent), Handle(handle), Automatic(automatic)
    {
        connect(this, &QCheckBox::clicked, this, [this] {
            auto* box = dynamic_cast<TCheckBox*>(TWindow::FromHandle(Handle));
            if (!box)
                return;
            // Stored before the parent is told, so a handler that calls GetCheck sees the new
            // state.
            box->State = isChecked() ? BF_CHECKED : BF_UNCHECKED;
            if (TWindow* parent = box->GetParent())
                parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(box->GetId()), BN_CLICKED),
                                    reinterpret_cast<LPARAM>(Handle));
        });
    }

protected:
    void nextCheckState() override
    {
        // Qt calls this on a click before it emits clicked, so a box that keeps its state still
        // notifies the parent.
        if (Automatic)
            QCheckBox::nextCheckState();
    }

private:
    HWND Handle;
    bool Automatic;
};

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TButton(parent, id, title, x, y, w, h, false, module)
{
    // The TButton constructor has already put a push-button type into these bits, so they are
    // cleared first.
    Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TModule* module) : TButton(parent, resourceId, module) {}

QWidget* TCheckBox::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TCheckBoxWidget(parentWidget, GetHandle(), (Attr.Style & BS_TYPEMASK) == BS_AUTOCHECKBOX);
    w->setText(QString::fromUtf8(GetWindowTextString()));
    w->setFocusPolicy(Qt::StrongFocus);
    w->setChecked(State == BF_CHECKED);
    return w;
}

void TCheckBox::SetCheck(UINT state)
{
    // Any value other than BF_CHECKED counts as unchecked.
    State = state == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED;
    if (auto* w = qobject_cast<QCheckBox*>(GetWidget())) {
        const QSignalBlocker quiet(w);
        w->setChecked(State == BF_CHECKED);
    }
}

UINT TCheckBox::GetCheck() const { return State; }

LRESULT TCheckBox::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT:
        if (auto* w = qobject_cast<QCheckBox*>(GetWidget()))
            w->setText(QString::fromUtf8(GetWindowTextString()));
        return 1;
    case WM_GETDLGCODE:
        return DLGC_BUTTON;
    default:
        return TButton::DefWindowProc(msg, wParam, lParam);
    }
}
