/*
 * Builds the template of the winners dialog: two centred texts, a bordered edit field and an OK
 * button.
 */
#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Congratulations, the result sentence and the name of the winner.
TDialogTemplate WinnersTemplate()
{
    TDialogTemplate t = Dialog(IDD_WINNERS, 192, 93);
    // Numbers are x, y, width, height; 28 + 136 + 28 = 192 centres the edit field.
    t.Controls = {
        Text(IDC_WINNERS_HEADING, SS_CENTER, 8, 4, 176, 28),
        Text(IDC_WINNERS_SENTENCE, SS_CENTER, 4, 34, 184, 18),
        Edit(IDC_WINNERS_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL, 28, 56, 136, 12),
        PushButton(IDOK, 72, 76, 50, 14, "OK"),
    };
    return t;
}
