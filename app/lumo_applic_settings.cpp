// The settings store of TLumoApplic: the five values of app/settings_table.h
// under HKEY_CURRENT_USER\Software\Zeltrimo\Quorvane, opened but never
// created (the installation creates the key).

#include <array>
#include <string>
#include <vector>

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/settings_table.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "platform/message_box.h"
#include "platform/registry.h"

namespace {

const char* const SettingsKey = "Software\\Zeltrimo\\Quorvane";

// A switch is one byte, written as exactly 0 or 1; the language a 32-bit
// little-endian integer.
using TStoredBytes = std::array<BYTE, 4>;

TStoredBytes NumberBytes(int32_t number)
{
    const auto bits = static_cast<uint32_t>(number);
    return {BYTE(bits), BYTE(bits >> 8), BYTE(bits >> 16), BYTE(bits >> 24)};
}

// A value that is missing, or longer than its field, leaves the field as it
// was. A shorter language overwrites only its own bytes, as the registry
// does; any non-zero byte of a switch reads as on.
void QuerySetting(HKEY key, const TSetting& setting, TLumoApplic& app)
{
    if (setting.Flag) {
        BYTE value = app.*setting.Flag ? 1 : 0;
        DWORD size = sizeof value;
        if (RegQueryValueEx(key, setting.Name, nullptr, nullptr, &value, &size) == ERROR_SUCCESS)
            app.*setting.Flag = value != 0;
        return;
    }
    TStoredBytes value = NumberBytes(app.*setting.Number);
    DWORD size = value.size();
    if (RegQueryValueEx(key, setting.Name, nullptr, nullptr, value.data(), &size) == ERROR_SUCCESS)
        app.*setting.Number = static_cast<int32_t>(uint32_t(value[0]) | uint32_t(value[1]) << 8 |
                                                   uint32_t(value[2]) << 16 | uint32_t(value[3]) << 24);
}

const TSetting& LanguageSetting()
{
    for (const TSetting& setting : SettingsTable())
        if (setting.Number)
            return setting;
    return SettingsTable().front();
}

}  // namespace

bool TLumoApplic::InstallSettingsKey()
{
    HKEY key = nullptr;
    if (RegCreateKey(HKEY_CURRENT_USER, SettingsKey, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void TLumoApplic::SetDefaultSettings()
{
    for (const TSetting& setting : SettingsTable()) {
        if (setting.Flag)
            this->*setting.Flag = setting.Default != 0;
        else
            this->*setting.Number = this->*setting.SavedNumber = setting.Default;
    }
}

// Before the text table exists: the key may be missing, in which case the
// language stays unchosen and the language dialog comes next.
void TLumoApplic::ReadLanguage()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    QuerySetting(key, LanguageSetting(), *this);
    RegCloseKey(key);
}

bool TLumoApplic::ReadSettings()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        const std::string message = std::string(TextTable::Text(TXT_SETTINGS_FAILED)) + "\n" + TextTable::Text(TXT_SETTINGS_ADVICE);
        MessageBox(nullptr, message.c_str(), TextTable::Text(TXT_ERROR_CAPTION), MB_OK);
        return false;
    }
    for (const TSetting& setting : SettingsTable())
        QuerySetting(key, setting, *this);
    RegCloseKey(key);

    Language = LanguageInfo(Language).Number;
    SavedLanguage = Language;
    return true;
}

void TLumoApplic::SaveSettings(bool splashAndLanguage)
{
    WriteSettings(splashAndLanguage, !splashAndLanguage);
}

void TLumoApplic::SaveAllSettings()
{
    WriteSettings(true, true);
}

// The chosen groups go into one replacement of the file, so a crash never
// stores half of what the player asked for.
void TLumoApplic::WriteSettings(bool splashAndLanguage, bool gameScreen)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    std::vector<TStoredBytes> bytes;
    std::vector<TRegistryValue> values;
    bytes.reserve(SettingsTable().size());
    for (const TSetting& setting : SettingsTable()) {
        const bool chosen = setting.Group == TSettingsGroup::SplashAndLanguage ? splashAndLanguage : gameScreen;
        if (!chosen)
            continue;
        if (setting.Flag) {
            bytes.push_back({BYTE(this->*setting.Flag ? 1 : 0)});
            values.push_back({setting.Name, REG_BINARY, bytes.back().data(), 1});
        } else {
            bytes.push_back(NumberBytes(this->*setting.SavedNumber));
            values.push_back({setting.Name, REG_BINARY, bytes.back().data(), 4});
        }
    }
    RegSetValues(key, values.data(), static_cast<DWORD>(values.size()));
    RegCloseKey(key);
}
