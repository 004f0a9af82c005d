/*
 * Describes the new game dialog as rows of a label with its drop-down list, then the level's name
 * and the two buttons.
 */
#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Board size, seats and level. The level slider is made by the dialog itself.
TDialogTemplate NewGameTemplate()
{
    TDialogTemplate t = Dialog(IDD_NEWGAME, 135, 98);
    // The two seat lists are sorted, while the sizes keep the order they are added in. No control
    // here uses the strip between 61 and 80, above the buttons.
    t.Controls = {
        Text(IDC_NEWGAME_LABELS, SS_LEFT, 4, 4, 32, 8),
        DropList(IDC_NEWGAME_SIZES, 0, 60, 3, 72, 56),
        Text(IDC_NEWGAME_LABELS + 1, SS_LEFT, 4, 20, 100, 8),
        DropList(IDC_NEWGAME_HUMANS, CBS_SORT, 104, 19, 27, 62),
        Text(IDC_NEWGAME_LABELS + 2, SS_LEFT, 4, 36, 100, 8),
        DropList(IDC_NEWGAME_COMPUTERS, CBS_SORT, 104, 35, 27, 49),
        Text(IDC_NEWGAME_LABELS + 3, SS_LEFT, 4, 52, 48, 9),
        Text(IDC_NEWGAME_LEVELNAME, SS_CENTER, 52, 52, 80, 9),
        PushButton(IDC_NEWGAME_START, 4, 80, 50, 14),
        PushButton(IDCANCEL, 81, 80, 50, 14),
    };
    return t;
}
