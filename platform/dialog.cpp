#include "platform/dialog.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/dialog_template.h"
#include "platform/dialog_units.h"
#include "platform/edit.h"
#include "platform/h_slider.h"
#include "platform/host_widget.h"
#include "platform/layer_start.h"
#include "platform/screen_flush.h"
#include "platform/static.h"
#include "platform/window_impl.h"

namespace {

std::vector<TDialog*>& ModalStack()
{
    static std::vector<TDialog*> stack;
    return stack;
}

TControl* MakeControl(TDialog* dialog, const TControlTemplate& control)
{
    switch (control.Kind) {
    case TControlKind::Button:
        if ((control.Style & BS_TYPEMASK) == BS_CHECKBOX || (control.Style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
            return new TCheckBox(dialog, control.Id);
        return new TButton(dialog, control.Id);
    case TControlKind::Edit:
        return new TEdit(dialog, control.Id);
    case TControlKind::ComboBox:
        return new TComboBox(dialog, control.Id);
    case TControlKind::Slider:
        return new THSlider(dialog, control.Id);
    case TControlKind::Static:
    default:
        return new TStatic(dialog, control.Id);
    }
}

}  // namespace

const TResponseTable<TDialog> TDialog::Responses{
    OnCommand(IDOK, &TDialog::CmOk),
    OnCommand(IDCANCEL, &TDialog::CmCancel),
};

TDialog::TDialog(TWindow* parent, int resId, TModule* module) : TWindow(parent, nullptr, module), ResId(resId)
{
    Responds(Responses);
    Attr.Style = WS_POPUP | DS_MODALFRAME;
}

TDialog::~TDialog()
{
    // The derived dialog is gone: its handlers must not run while the window goes.
    StopResponding();
    Destroy(IDCANCEL);
    // The layer's own control objects go before the window part, which
    // would otherwise find them among its children.
    OwnControls.clear();
}

TDialog* TDialog::GetActiveModal() { return ModalStack().empty() ? nullptr : ModalStack().back(); }

bool TDialog::MakeWindow()
{
    if (IsWindow())
        return true;
    Template = FindDialogTemplate(ResId);
    if (!Template || !EnsureLayerStarted())
        return false;
    OwnControls.clear();
    // A dialog is a top-level window owned by its parent; it is shown by
    // Execute or Create once it is set up.
    Attr.Style = (Template->Style | WS_POPUP) & ~(WS_CHILD | WS_VISIBLE);
    Attr.ExStyle = Template->ExStyle;
    if (Title.empty())
        Title = Template->Caption;
    const TDialogUnits units = TDialogUnits::ForFont(Template->FontFace.c_str(), Template->FontSize);
    const TRect client = units.ToPixels(0, 0, Template->W, Template->H);
    const int border = TWindowImpl::Of(*this).BorderWidth();
    Attr.W = client.Width() + 2 * border;
    Attr.H = client.Height() + 2 * border;
    // Centred on the screen.
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    Attr.X = screen.x() + (screen.width() - Attr.W) / 2;
    Attr.Y = screen.y() + (screen.height() - Attr.H) / 2;
    return TWindow::Create();
}

QWidget* TDialog::CreateWidget(QWidget* parentWidget)
{
    Qt::WindowFlags flags = Qt::Dialog;
    // WS_CAPTION is two bits, WS_BORDER | WS_DLGFRAME: a thin border alone (the
    // splash) is no title bar.
    if ((Attr.Style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    auto* w = new THostWidget(parentWidget, TWindowImpl::Of(*this).Handle, flags);
    if (Template)
        w->setFont(DialogFont(Template->FontFace.c_str(), Template->FontSize));
    else
        w->setFont(DefaultFont());
    // A disabled dialog takes no input but looks as usual.
    if (Attr.Style & WS_DISABLED) {
        Attr.Style &= ~WS_DISABLED;
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return w;
}

void TDialog::SetupWindow()
{
    TWindowImpl& impl = TWindowImpl::Of(*this);
    if (Template) {
        const TDialogUnits units = TDialogUnits::ForFont(Template->FontFace.c_str(), Template->FontSize);
        std::vector<TWindow*> inTemplateOrder;
        for (const TControlTemplate& control : Template->Controls) {
            TControl* object = nullptr;
            if (control.Id != IDC_STATIC) {
                for (TWindow* child : impl.Children) {
                    auto* c = dynamic_cast<TControl*>(child);
                    if (c && c->IsAlias() && !c->IsWindow() && c->GetId() == control.Id &&
                        std::find(inTemplateOrder.begin(), inTemplateOrder.end(), c) == inTemplateOrder.end()) {
                        object = c;
                        break;
                    }
                }
            }
            if (!object) {
                object = MakeControl(this, control);
                OwnControls.emplace_back(object);
            }
            object->BindToTemplate(control, units.ToPixels(control.X, control.Y, control.W, control.H));
            object->Create();
            inTemplateOrder.push_back(object);
        }
        // Tab order is template order; the controls made in code follow.
        std::vector<TWindow*> rest;
        for (TWindow* child : impl.Children)
            if (std::find(inTemplateOrder.begin(), inTemplateOrder.end(), child) == inTemplateOrder.end())
                rest.push_back(child);
        impl.Children = inTemplateOrder;
        impl.Children.insert(impl.Children.end(), rest.begin(), rest.end());
    }
    TWindow::SetupWindow();
    // The first tab stop has the focus unless the dialog's own set-up moves
    // it; without one, the dialog itself has it (so it still gets its keys).
    TWindow* first = this;
    for (TWindow* child : impl.Children) {
        if (child->IsWindow() && (child->Attr.Style & WS_TABSTOP) && (child->Attr.Style & WS_VISIBLE) &&
            !(child->Attr.Style & WS_DISABLED)) {
            first = child;
            break;
        }
    }
    first->SetFocus();
}

int TDialog::Execute()
{
    if (IsWindow())
        return -1;
    Modal = true;
    Ended = false;
    Result = 0;
    // The window part runs SetupWindow, which may already end the dialog.
    if (!MakeWindow()) {
        Modal = false;
        return -1;
    }
    if (!Ended && IsWindow()) {
        // The modal loop is a pause: what was drawn before it is seen first.
        PutDrawingOnScreen();
        GetWidget()->setWindowModality(Qt::ApplicationModal);
        Show(SW_SHOW);
        ModalStack().push_back(this);
        QEventLoop loop;
        Loop = &loop;
        if (!Ended)
            loop.exec(QEventLoop::DialogExec);
        Loop = nullptr;
        std::erase(ModalStack(), this);
    }
    Modal = false;
    return Result;
}

bool TDialog::Create()
{
    Modal = false;
    if (!MakeWindow())
        return false;
    Show(SW_SHOW);
    // A modeless dialog is seen at once, even when the thread blocks next.
    ShowWhatIsDrawn();
    return IsWindow();
}

void TDialog::Destroy(int retVal)
{
    if (Modal && !Ended) {
        Result = retVal;
        Ended = true;
        if (Loop)
            Loop->exit(retVal);
    }
    TWindow::Destroy(retVal);
}

void TDialog::CloseWindow(int retVal)
{
    if (CanClose())
        Destroy(retVal);
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { Destroy(IDCANCEL); }

LRESULT TDialog::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE) {
        Destroy(IDCANCEL);
        return 0;
    }
    return TWindow::DefWindowProc(msg, wParam, lParam);
}
