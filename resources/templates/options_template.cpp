#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// The five settings. The OK button carries an id of its own (20004), not IDOK,
// so that Enter on a check box closes without applying.
TDialogTemplate OptionsTemplate()
{
    TDialogTemplate t = Dialog(IDD_OPTIONS, 147, 84);
    t.Controls = {
        Text(15032, SS_LEFT, 4, 2, 96, 9),
        PushButton(20017, 104, 1, 40, 11),
        CheckBox(5001, 4, 14, 140, 12),
        Etched(4, 26, 140, 1, 15036),
        CheckBox(5002, 4, 30, 140, 12),
        CheckBox(5003, 4, 42, 140, 12),
        CheckBox(5004, 4, 54, 140, 12),
        PushButton(20003, 4, 68, 40, 14),
        PushButton(20005, 48, 68, 48, 14),
        PushButton(20004, 100, 68, 44, 14, "OK"),
    };
    return t;
}
