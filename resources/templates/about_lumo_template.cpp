#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// About the game: a title, its button, and two blocks of text. The button is no
// tab stop, so it never holds the focus and Enter closes the box silently.
TDialogTemplate AboutLumoTemplate()
{
    TDialogTemplate t = Dialog(IDD_ABOUTLUMO, 187, 123);
    t.Controls = {
        Text(IDC_ABOUTLUMO_TITLE, SS_CENTER | SS_SUNKEN | WS_BORDER, 5, 4, 116, 12),
        PushButton(IDC_ABOUTLUMO_CLOSE, 125, 4, 56, 12, "", 0),
        Text(IDC_ABOUTLUMO_BLOCKS, SS_CENTER, 1, 20, 184, 24),
        Etched(4, 45, 180, 1),
        Text(IDC_ABOUTLUMO_BLOCKS + 1, SS_CENTER, 1, 47, 184, 48),
        Etched(4, 97, 180, 1),
    };
    return t;
}
