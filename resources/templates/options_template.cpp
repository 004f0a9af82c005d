#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// The five settings. The OK button carries an id of its own, not IDOK,
// so that Enter on a check box closes without applying.
TDialogTemplate OptionsTemplate()
{
    TDialogTemplate t = Dialog(IDD_OPTIONS, 147, 84);
    t.Controls = {
        Text(IDC_OPTIONS_LANGUAGELINE, SS_LEFT, 4, 2, 96, 9),
        PushButton(IDC_OPTIONS_LANGUAGE, 104, 1, 40, 11),
        CheckBox(IDC_OPTIONS_SHOWSPLASH, 4, 14, 140, 12),
        Etched(4, 26, 140, 1, IDC_OPTIONS_RULE),
        CheckBox(IDC_OPTIONS_PLAYSOUNDS, 4, 30, 140, 12),
        CheckBox(IDC_OPTIONS_SHOWCELLS, 4, 42, 140, 12),
        CheckBox(IDC_OPTIONS_MAGNETMOUSE, 4, 54, 140, 12),
        PushButton(IDC_OPTIONS_SAVE, 4, 68, 40, 14),
        PushButton(IDC_OPTIONS_CANCEL, 48, 68, 48, 14),
        PushButton(IDC_OPTIONS_OK, 100, 68, 44, 14, "OK"),
    };
    return t;
}
