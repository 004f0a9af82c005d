#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// About the team: the picture on the left, a title, a subtitle and three
// blocks on the right. As in the about-game box, the button is no tab stop.
TDialogTemplate AboutTeamTemplate()
{
    TDialogTemplate t = Dialog(IDD_ABOUTTEAM, 187, 123);
    t.Controls = {
        Picture(SS_SUNKEN | WS_BORDER | SS_CENTERIMAGE, 0, 0, 104, 122, "IDBMP_LUMO_TRIO"),
        Text(IDC_ABOUTTEAM_TITLE, SS_CENTER | SS_SUNKEN | WS_BORDER, 106, 0, 80, 12),
        Text(IDC_ABOUTTEAM_SUBTITLE, SS_CENTER, 106, 12, 80, 11),
        Etched(106, 22, 80, 1),
        Text(IDC_ABOUTTEAM_BLOCKS, SS_CENTER, 104, 24, 82, 26),
        Etched(106, 50, 80, 1),
        Text(IDC_ABOUTTEAM_BLOCKS + 1, SS_CENTER, 106, 52, 80, 26),
        Etched(106, 78, 80, 1),
        Text(IDC_ABOUTTEAM_BLOCKS + 2, SS_CENTER, 106, 80, 80, 24),
        Etched(106, 106, 80, 1),
        PushButton(IDC_ABOUTTEAM_CLOSE, 107, 109, 76, 12, "", 0),
    };
    return t;
}
