/*
 * Describes each setting as a row of member pointers, so one loop can handle them all on a
 * TLumoApplic.
 */
#include "app/settings_table.h"

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "dialogs/control_ids.h"

namespace {

using G = TSettingsGroup;
using A = TLumoApplic;

// A switch row leaves both number pointers null; the language row has a null Flag instead.
const TSetting Table[] = {
    {"Show splash", G::SplashAndLanguage, &A::ShowSplash, nullptr, nullptr, 1, IDC_OPTIONS_SHOWSPLASH, TXT_OPTIONS_SHOWSPLASH},
    {"Play sounds", G::GameScreen, &A::PlaySounds, nullptr, nullptr, 1, IDC_OPTIONS_PLAYSOUNDS, TXT_OPTIONS_PLAYSOUNDS},
    {"Show cells", G::GameScreen, &A::ShowCells, nullptr, nullptr, 1, IDC_OPTIONS_SHOWCELLS, TXT_OPTIONS_SHOWCELLS},
    {"Magnet mouse", G::GameScreen, &A::MagnetMouse, nullptr, nullptr, 1, IDC_OPTIONS_MAGNETMOUSE, TXT_OPTIONS_MAGNETMOUSE},
    {"Language", G::SplashAndLanguage, nullptr, &A::Language, &A::SavedLanguage, NoLanguageChosen, 0, 0},
};

}  // namespace

// The span views static storage, so it stays valid after the call.
std::span<const TSetting> SettingsTable()
{
    return Table;
}
