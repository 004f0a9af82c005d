#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// Dialog resources as C++ data. Rectangles are in dialog units of the
// dialog's font; styles are full window styles (a control without WS_VISIBLE
// starts hidden; WS_CHILD is implied), with the control's own style bits.
//
//   static text    TControlKind::Static, SS_LEFT / SS_CENTER / SS_RIGHT, SS_SUNKEN, WS_BORDER
//   etched line    TControlKind::Static, SS_ETCHEDHORZ / SS_ETCHEDVERT / SS_ETCHEDFRAME
//   picture        TControlKind::Static, SS_BITMAP (+ SS_CENTERIMAGE, SS_REALSIZEIMAGE), Text = bitmap name
//   push button    TControlKind::Button, BS_PUSHBUTTON / BS_DEFPUSHBUTTON, BS_MULTILINE
//   check box      TControlKind::Button, BS_AUTOCHECKBOX / BS_CHECKBOX
//   edit           TControlKind::Edit, ES_*
//   combo box      TControlKind::ComboBox, CBS_DROPDOWNLIST (+ CBS_SORT); H is the dropped-down height
//   slider         TControlKind::Slider, TBS_*
enum class TControlKind { Static, Button, Edit, ComboBox, Slider };

struct TControlTemplate {
    int Id = -1;  // IDC_STATIC (-1) for controls without one
    TControlKind Kind = TControlKind::Static;
    DWORD Style = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    std::string Text;  // UTF-8; for a picture, the bitmap resource's name
    DWORD ExStyle = 0;
};

struct TDialogTemplate {
    int Id = 0;
    DWORD Style = 0;  // WS_POPUP, DS_MODALFRAME, DS_CENTER, WS_DISABLED, WS_BORDER, WS_THICKFRAME ...
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    std::string FontFace = "MS Sans Serif";
    int FontSize = 8;  // points
    std::string Caption;
    std::vector<TControlTemplate> Controls;  // in tab and creation order
    DWORD ExStyle = 0;
};

// Makes the template known under its Id (replacing one of the same id).
// Templates are registered by an explicit call at start-up (static objects
// that register themselves would be dropped by the linker from a static
// library).
void RegisterDialogTemplate(const TDialogTemplate& dialogTemplate);
// The template of that id, or null. The pointer stays valid until the id is
// registered again or removed.
const TDialogTemplate* FindDialogTemplate(int id);
void UnregisterDialogTemplate(int id);
