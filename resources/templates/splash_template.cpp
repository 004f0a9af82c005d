#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// The start-up picture: emblem, one line of text, the game's name. Disabled,
// so it takes no input while start-up waits.
TDialogTemplate SplashTemplate()
{
    TDialogTemplate t = Dialog(IDD_SPLASH, 203, 182, WS_POPUP | WS_DISABLED | WS_BORDER | WS_THICKFRAME | DS_SETFONT | DS_CENTER, 9);
    t.Controls = {
        Picture(SS_SUNKEN | SS_REALSIZEIMAGE | SS_CENTERIMAGE, 0, 0, 203, 114, "IDBMP_SPLASH"),
        Etched(0, 115, 203, 1),
        Text(IDC_SPLASH_LINE, SS_CENTER, 0, 116, 203, 24),
        Etched(0, 140, 203, 1),
        Picture(SS_SUNKEN | SS_REALSIZEIMAGE | SS_CENTERIMAGE, 0, 142, 203, 40, "IDBMP_LOGO"),
        Etched(202, 115, 1, 26),
        Etched(0, 115, 1, 26),
    };
    return t;
}
