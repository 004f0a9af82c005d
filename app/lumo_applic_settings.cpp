// The settings store of TLumoApplic: five values under
// HKEY_CURRENT_USER\Software\Zeltrimo\Quorvane, opened but never created
// (the installation creates the key).

#include <string>

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "platform/message_box.h"
#include "platform/registry.h"

namespace {

const char* const SettingsKey = "Software\\Zeltrimo\\Quorvane";

// A flag keeps its value when the setting is missing or longer than one byte;
// any non-zero byte reads as on.
void QueryFlag(HKEY key, const char* name, bool& flag)
{
    BYTE value = flag ? 1 : 0;
    DWORD size = sizeof value;
    if (RegQueryValueEx(key, name, nullptr, nullptr, &value, &size) == ERROR_SUCCESS)
        flag = value != 0;
}

// "Language" is a 32-bit little-endian integer. A shorter value overwrites
// only its own bytes, as the registry does; a longer one leaves it alone.
void QueryLanguage(HKEY key, int32_t& language)
{
    const auto bits = static_cast<uint32_t>(language);
    BYTE value[4] = {BYTE(bits), BYTE(bits >> 8), BYTE(bits >> 16), BYTE(bits >> 24)};
    DWORD size = sizeof value;
    if (RegQueryValueEx(key, "Language", nullptr, nullptr, value, &size) == ERROR_SUCCESS)
        language = static_cast<int32_t>(uint32_t(value[0]) | uint32_t(value[1]) << 8 |
                                        uint32_t(value[2]) << 16 | uint32_t(value[3]) << 24);
}

void SetFlag(HKEY key, const char* name, bool flag)
{
    const BYTE value = flag ? 1 : 0;
    RegSetValueEx(key, name, 0, REG_BINARY, &value, 1);
}

}  // namespace

// Before the text table exists: the key may be missing, in which case the
// language stays unchosen and the language dialog comes next.
void TLumoApplic::ReadLanguage()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    QueryLanguage(key, Language);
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
    QueryFlag(key, "Show splash", ShowSplash);
    QueryFlag(key, "Play sounds", PlaySounds);
    QueryFlag(key, "Show cells", ShowCells);
    QueryFlag(key, "Magnet mouse", MagnetMouse);
    QueryLanguage(key, Language);
    RegCloseKey(key);

    Language = LanguageInfo(Language).Number;
    SavedLanguage = Language;
    return true;
}

void TLumoApplic::SaveSettings(bool splashAndLanguage)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    if (splashAndLanguage) {
        SetFlag(key, "Show splash", ShowSplash);
        const auto bits = static_cast<uint32_t>(SavedLanguage);
        const BYTE value[4] = {BYTE(bits), BYTE(bits >> 8), BYTE(bits >> 16), BYTE(bits >> 24)};
        RegSetValueEx(key, "Language", 0, REG_BINARY, value, sizeof value);
    } else {
        SetFlag(key, "Play sounds", PlaySounds);
        SetFlag(key, "Show cells", ShowCells);
        SetFlag(key, "Magnet mouse", MagnetMouse);
    }
    RegCloseKey(key);
}
