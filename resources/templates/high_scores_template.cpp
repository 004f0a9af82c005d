/*
 * Describes the high score dialog as a fixed list of controls, with ids counted up from one base
 * for the headings and another for the columns. Apart from OK, the texts start empty.
 */
#include "dialogs/control_ids.h"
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
        Text(IDC_SCORES_TITLE, SS_CENTER, 11, 4, 116, 8),
        Text(IDC_SCORES_HEADINGS, SS_CENTER, 6, 17, 49, 9),
        Text(IDC_SCORES_HEADINGS + 1, SS_CENTER, 57, 17, 19, 9),
        Text(IDC_SCORES_HEADINGS + 2, SS_CENTER, 80, 17, 64, 9),
        Text(IDC_SCORES_HEADINGS + 3, SS_CENTER, 152, 17, 27, 9),
        Text(IDC_SCORES_COLUMNS, SS_LEFT, 8, 32, 48, 84),
        Text(IDC_SCORES_COLUMNS + 1, SS_CENTER, 58, 32, 17, 84),
        Text(IDC_SCORES_COLUMNS + 2, SS_RIGHT, 76, 32, 16, 84),
        Text(IDC_SCORES_COLUMNS + 3, SS_RIGHT, 96, 32, 20, 84),
        Text(IDC_SCORES_COLUMNS + 4, SS_RIGHT, 120, 32, 20, 84),
        Text(IDC_SCORES_COLUMNS + 5, SS_RIGHT, 152, 32, 28, 84),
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
