#include "platform/message_box.h"

#include <QMessageBox>

#include <cstdio>

#include "platform/fixed_window_state.h"
#include "platform/layer_start.h"
#include "platform/screen_flush.h"
#include "platform/win_messages.h"
#include "platform/window.h"

namespace {

TMessageBoxHook& Hook()
{
    static TMessageBoxHook hook;
    return hook;
}

}  // namespace

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook)
{
    TMessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

int MessageBox(TWindow* owner, const char* text, const char* caption, UINT type)
{
    TMessageBoxCall call;
    call.Owner = owner;
    call.Text = text ? text : "";
    call.Caption = caption ? caption : "";
    call.Type = type;
    // A message box is a pause: what was drawn before it is seen first.
    PutDrawingOnScreen();
    if (Hook())
        return Hook()(call);
    if (!EnsureLayerStarted()) {
        // No display to show it on: the text goes where the user can still read it.
        std::fputs(call.Caption.c_str(), stderr);
        std::fputs(": ", stderr);
        std::fputs(call.Text.c_str(), stderr);
        std::fputs("\n", stderr);
        return IDOK;
    }
    QWidget* parent = owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(call.Caption), QString::fromUtf8(call.Text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Caption and OK only: no maximize button, and one size.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    new TFixedWindowState(&box);
    if ((type & 0xF0) == MB_ICONERROR)
        box.setIcon(QMessageBox::Critical);
    else if ((type & 0xF0) == MB_ICONWARNING)
        box.setIcon(QMessageBox::Warning);
    else if ((type & 0xF0) == MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    box.exec();
    return IDOK;
}
