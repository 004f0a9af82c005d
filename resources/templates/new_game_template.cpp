#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Board size, seats and level. The level slider is made by the dialog itself.
TDialogTemplate NewGameTemplate()
{
    TDialogTemplate t = Dialog(IDD_NEWGAME, 135, 98);
    t.Controls = {
        Text(15032, SS_LEFT, 4, 4, 32, 8),
        DropList(101, 0, 60, 3, 72, 56),
        Text(15033, SS_LEFT, 4, 20, 100, 8),
        DropList(104, CBS_SORT, 104, 19, 27, 62),
        Text(15034, SS_LEFT, 4, 36, 100, 8),
        DropList(103, CBS_SORT, 104, 35, 27, 49),
        Text(15035, SS_LEFT, 4, 52, 48, 9),
        Text(15009, SS_CENTER, 52, 52, 80, 9),
        PushButton(20001, 4, 80, 50, 14),
        PushButton(IDCANCEL, 81, 80, 50, 14),
    };
    return t;
}
