#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Hosting a network game: who plays the seats, the port, then the invitation
// link to pass on and the players who came with it. Enter opens the game
// (IDOK); only the Start button starts it.
TDialogTemplate HostGameTemplate()
{
    TDialogTemplate t = Dialog(IDD_HOSTGAME, 220, 222);
    t.Controls = {
        Text(IDC_HOST_TITLE, SS_CENTER, 4, 3, 212, 9),
        Etched(4, 14, 212, 1),
        Text(IDC_HOST_LABELS, SS_LEFT, 4, 20, 132, 9),
        DropList(IDC_HOST_KEYBOARD, 0, 140, 18, 76, 62),
        Text(IDC_HOST_LABELS + 1, SS_LEFT, 4, 34, 132, 9),
        DropList(IDC_HOST_COMPUTERS, 0, 140, 32, 76, 62),
        Text(IDC_HOST_LABELS + 2, SS_LEFT, 4, 48, 132, 9),
        DropList(IDC_HOST_GUESTS, 0, 140, 46, 76, 49),
        Text(IDC_HOST_LABELS + 3, SS_LEFT, 4, 62, 132, 9),
        Edit(IDC_HOST_PORT, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL, 140, 60, 76, 12),
        PushButton(IDOK, 140, 76, 76, 14),
        Etched(4, 94, 212, 1),
        Text(IDC_HOST_LABELS + 4, SS_LEFT, 4, 98, 212, 9),
        // Two lines, so the whole link shows, and can be selected as well as copied.
        Edit(IDC_HOST_LINK, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_MULTILINE | ES_READONLY, 4, 108, 212,
             20),
        Text(IDC_HOST_LABELS + 5, SS_LEFT, 4, 135, 148, 9),
        PushButton(IDC_HOST_COPY, 156, 132, 60, 14),
        Text(IDC_HOST_GUESTLIST, SS_LEFT | SS_SUNKEN, 4, 148, 212, 30),
        Text(IDC_HOST_STATUS, SS_LEFT, 4, 182, 212, 18),
        PushButton(IDC_HOST_START, 4, 204, 60, 14),
        PushButton(IDCANCEL, 156, 204, 60, 14),
    };
    return t;
}
