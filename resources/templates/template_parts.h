#pragma once

#include "platform/dialog_template.h"
#include "platform/win_messages.h"
#include "platform/win_styles.h"

// Building blocks of the templates, so that each template reads as its table of
// controls. Every control is visible unless its template says otherwise.
namespace template_parts {

// Every dialog of the game: a pop-up without title bar, with a modal dialog
// frame, centred on the screen.
constexpr DWORD GameDialogStyle = WS_POPUP | DS_MODALFRAME | DS_SETFONT | DS_CENTER;

inline TDialogTemplate Dialog(int id, int w, int h, DWORD style = GameDialogStyle, int fontSize = 8)
{
    TDialogTemplate t;
    t.Id = id;
    t.Style = style;
    t.W = w;
    t.H = h;
    t.FontFace = "MS Sans Serif";
    t.FontSize = fontSize;
    return t;
}

// A text; style holds its alignment (SS_LEFT, SS_CENTER, SS_RIGHT) and frame.
inline TControlTemplate Text(int id, DWORD style, int x, int y, int w, int h, const char* text = "")
{
    return {id, TControlKind::Static, WS_VISIBLE | WS_GROUP | style, x, y, w, h, text};
}

// An etched line, mostly without id: horizontal when it is wider than high.
inline TControlTemplate Etched(int x, int y, int w, int h, int id = IDC_STATIC)
{
    return {id, TControlKind::Static, WS_VISIBLE | (w >= h ? SS_ETCHEDHORZ : SS_ETCHEDVERT), x, y, w, h, ""};
}

// A picture without id showing the named bitmap resource.
inline TControlTemplate Picture(DWORD style, int x, int y, int w, int h, const char* bitmap)
{
    return {IDC_STATIC, TControlKind::Static, WS_VISIBLE | SS_BITMAP | style, x, y, w, h, bitmap};
}

inline TControlTemplate PushButton(int id, int x, int y, int w, int h, const char* text = "",
                                   DWORD style = WS_TABSTOP)
{
    return {id, TControlKind::Button, WS_VISIBLE | BS_PUSHBUTTON | style, x, y, w, h, text};
}

inline TControlTemplate CheckBox(int id, int x, int y, int w, int h)
{
    return {id, TControlKind::Button, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, x, y, w, h, ""};
}

// A drop-down list; h is its height when dropped down.
inline TControlTemplate DropList(int id, DWORD sort, int x, int y, int w, int h)
{
    return {id, TControlKind::ComboBox, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | sort,
            x, y, w, h, ""};
}

// An edit; style holds everything, WS_VISIBLE included when it starts shown.
inline TControlTemplate Edit(int id, DWORD style, int x, int y, int w, int h)
{
    return {id, TControlKind::Edit, style, x, y, w, h, ""};
}

}  // namespace template_parts
