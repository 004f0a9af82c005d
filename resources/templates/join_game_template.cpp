#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Joining a network game: the invitation link (typed, pasted, or begun by
// choosing a game found on this network), how many play at this keyboard, and
// what happened. Join is IDOK, so Enter in the link joins.
TDialogTemplate JoinGameTemplate()
{
    TDialogTemplate t = Dialog(IDD_JOINGAME, 220, 134);
    t.Controls = {
        Text(IDC_JOIN_TITLE, SS_CENTER, 4, 3, 212, 9),
        Etched(4, 14, 212, 1),
        Text(IDC_JOIN_LABELS, SS_LEFT, 4, 20, 212, 9),
        Edit(IDC_JOIN_LINK, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL, 4, 30, 212, 12),
        Text(IDC_JOIN_LABELS + 1, SS_LEFT, 4, 48, 212, 9),
        DropList(IDC_JOIN_FOUND, 0, 4, 58, 212, 62),
        Text(IDC_JOIN_LABELS + 2, SS_LEFT, 4, 78, 132, 9),
        DropList(IDC_JOIN_SEATS, 0, 140, 76, 76, 49),
        Text(IDC_JOIN_STATUS, SS_LEFT, 4, 94, 212, 18),
        PushButton(IDOK, 4, 116, 60, 14),
        PushButton(IDCANCEL, 156, 116, 60, 14),
    };
    return t;
}
