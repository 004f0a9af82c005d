#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// The table of the ten best results: one static per column, each showing ten
// lines, inside a grid of etched lines.
TDialogTemplate HighScoresTemplate()
{
    TDialogTemplate t = Dialog(IDD_HIGHSCORES, 187, 123);
    t.Controls = {
        PushButton(IDOK, 136, 0, 50, 14, "OK"),
        Text(15038, SS_CENTER, 11, 4, 116, 8),
        Text(15039, SS_CENTER, 6, 17, 49, 9),
        Text(15040, SS_CENTER, 57, 17, 19, 9),
        Text(15041, SS_CENTER, 80, 17, 64, 9),
        Text(15042, SS_CENTER, 152, 17, 27, 9),
        Text(15002, SS_LEFT, 8, 32, 48, 84),
        Text(15003, SS_CENTER, 58, 32, 17, 84),
        Text(15004, SS_RIGHT, 76, 32, 16, 84),
        Text(15005, SS_RIGHT, 96, 32, 20, 84),
        Text(15006, SS_RIGHT, 120, 32, 20, 84),
        Text(15007, SS_RIGHT, 152, 32, 28, 84),
        Etched(4, 16, 178, 1),
        Etched(4, 120, 178, 1),
        Etched(4, 16, 1, 104),
        Etched(181, 16, 1, 104),
        Etched(4, 27, 178, 1),
        Etched(56, 17, 1, 104),
        Etched(76, 17, 1, 104),
        Etched(148, 17, 1, 104),
    };
    return t;
}
