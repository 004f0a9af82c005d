#pragma once

#include <cstdint>
#include <span>

class TLumoApplic;

// Which write stores a value: the first start and the options dialog's OK
// store the splash and the language; the Save all button stores both groups.
enum class TSettingsGroup { SplashAndLanguage, GameScreen };

// One value of the settings key. A switch is one byte held in a flag of the
// application and shown as a check box of the options dialog. The language
// is four bytes, read into Language but written from SavedLanguage, so a
// change made in the dialog waits for the next start.
struct TSetting {
    const char* Name;
    TSettingsGroup Group;
    bool TLumoApplic::* Flag;                 // a switch, or null
    int32_t TLumoApplic::* Number;            // the language: read into
    int32_t TLumoApplic::* SavedNumber;       // and written from
    int32_t Default;                          // before anything is read
    int CheckBox;                             // a switch's box in the options dialog
    int Text;                                 // and the box's text
};

// The five settings, in the order they are read.
std::span<const TSetting> SettingsTable();
