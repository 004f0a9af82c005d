#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Shown before any language file is read, so its texts are its own: each
// button in its own language, a flag under each.
TDialogTemplate LanguageTemplate()
{
    constexpr DWORD Label = WS_TABSTOP | BS_MULTILINE | BS_CENTER;
    TDialogTemplate t = Dialog(IDD_LANGUAGE, 162, 55);
    t.Controls = {
        PushButton(IDC_LANGUAGE_ENGLISH, 0, 0, 50, 30, "Choose your language", Label),
        PushButton(IDC_LANGUAGE_FRENCH, 56, 0, 50, 30, "Choisisez votre langue", Label),
        PushButton(IDC_LANGUAGE_JAPANESE, 112, 0, 50, 30, "   言語の   選択", Label),
        Picture(SS_SUNKEN | SS_CENTERIMAGE, 7, 32, 37, 22, "IDBMP_ENGLAND"),
        Picture(SS_SUNKEN | SS_CENTERIMAGE, 62, 32, 37, 22, "IDBMP_FRANCE"),
        Picture(SS_SUNKEN | SS_CENTERIMAGE, 119, 32, 37, 22, "IDBMP_NIHON"),
    };
    return t;
}
