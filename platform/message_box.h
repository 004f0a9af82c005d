#pragma once

#include <functional>
#include <string>

#include "platform/win_styles.h"
#include "platform/win_types.h"

class TWindow;

// A message box with an OK button, caption and text as given (UTF-8), owned
// by owner (modal over it) or by no window. Returns IDOK. Posted messages go
// on while it is open, as in a modal dialog.
int MessageBox(TWindow* owner, const char* text, const char* caption, UINT type = MB_OK);

// What a message box was asked to show.
struct TMessageBoxCall {
    TWindow* Owner = nullptr;
    std::string Text;
    std::string Caption;
    UINT Type = MB_OK;
};

// Tests: with a hook installed, MessageBox calls it instead of showing a box and
// returns its result. Returns the previous hook; an empty hook shows boxes again.
using TMessageBoxHook = std::function<int(const TMessageBoxCall&)>;
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);
