#include "platform/registry.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/new_file.h"
#include "platform/regular_file.h"
#include "platform/settings_file.h"

// A handle is one open key: the settings file it stands for and the rights it
// was opened with. The root has no file.
struct TRegistryKey {
    std::vector<std::string> Path;  // key names below HKEY_CURRENT_USER
    std::string File;
    REGSAM Access = 0;
};

namespace {

TRegistryKey CurrentUserRoot;

// Every handle handed out and not yet closed, so a stale or foreign handle
// gives ERROR_INVALID_HANDLE instead of touching freed memory.
std::mutex OpenKeysLock;
std::set<const TRegistryKey*> OpenKeys;

// One write at a time within the program, so two handles writing at once do
// not each replace the file with their own reading of it.
std::mutex WriteLock;

bool IsRoot(HKEY key) { return key == &CurrentUserRoot; }

bool IsOpen(HKEY key)
{
    if (IsRoot(key))
        return true;
    std::lock_guard guard(OpenKeysLock);
    return OpenKeys.count(key) != 0;
}

// A settings file holds at most this much; anything larger is not ours.
constexpr std::size_t MaxFileSize = 1 << 20;

std::filesystem::path ConfigHome()
{
    // The XDG rule: a relative or empty XDG_CONFIG_HOME is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / ".config";
    return {};
}

// Splits a backslash-separated key path; false for an empty name in the
// middle or a name that could leave the settings folder.
bool SplitKeyPath(const char* subKey, std::vector<std::string>& names)
{
    if (!subKey || !*subKey)
        return true;
    std::string_view rest(subKey);
    while (true) {
        std::size_t cut = rest.find('\\');
        std::string_view name = rest.substr(0, cut);
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
            return false;
        names.emplace_back(name);
        if (cut == std::string_view::npos)
            return true;
        rest.remove_prefix(cut + 1);
    }
}

// Software\A\B lives in <config home>/A/B.conf; any other key has no home.
std::string KeyFile(const std::vector<std::string>& path)
{
    if (path.size() < 2 || !TSettingsFile::SameName(path[0], "Software"))
        return {};
    std::filesystem::path file = ConfigHome();
    if (file.empty())
        return {};
    for (std::size_t i = 1; i < path.size(); ++i)
        file /= path[i];
    file += ".conf";
    return file.string();
}

// --- reading and replacing the file ---

// whole is false for a file larger than any the game writes: something else
// made it, so only its first MiB is read, up to the last whole line, and it is
// never written. Refusing it outright would end every start with advice
// ("install the game again") that cannot help, since no installation touches it.
LSTATUS LoadFile(const std::string& file, TSettingsFile& settings, bool& whole)
{
    std::string text;
    switch (ReadRegularFile(file.c_str(), MaxFileSize + 1, text)) {
    case TReadResult::Missing: return ERROR_FILE_NOT_FOUND;
    case TReadResult::Unreadable: return ERROR_ACCESS_DENIED;
    case TReadResult::Read: break;
    }
    whole = text.size() <= MaxFileSize;
    if (!whole) {
        text.resize(MaxFileSize);
        const std::size_t lineEnd = text.rfind('\n');
        text.resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
    }
    settings = TSettingsFile::Parse(text);
    return ERROR_SUCCESS;
}

LSTATUS ReplaceFile(const std::string& file, const std::string& text)
{
    // The next start must be able to read what is written now.
    if (text.size() > MaxFileSize)
        return ERROR_WRITE_FAULT;
    TFileReplacement replacement(file);
    if (!replacement.Prepare())
        return ERROR_ACCESS_DENIED;
    return replacement.Commit(text) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &CurrentUserRoot;

LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (options != 0)
        return ERROR_INVALID_PARAMETER;

    std::vector<std::string> path = key->Path;
    if (!SplitKeyPath(subKey, path))
        return ERROR_FILE_NOT_FOUND;
    if (!key->File.empty() && path.size() != key->Path.size())
        return ERROR_FILE_NOT_FOUND;  // a settings file holds values, not further keys
    std::string file = KeyFile(path);
    if (file.empty())
        return ERROR_FILE_NOT_FOUND;

    // The key exists when its file exists and can be read.
    TSettingsFile settings;
    bool whole = true;
    if (LSTATUS status = LoadFile(file, settings, whole); status != ERROR_SUCCESS)
        return status;

    auto* opened = new TRegistryKey{std::move(path), std::move(file), desired};
    {
        std::lock_guard guard(OpenKeysLock);
        OpenKeys.insert(opened);
    }
    *result = opened;
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize)
{
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    if (IsRoot(key))
        return ERROR_FILE_NOT_FOUND;
    if (!(key->Access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;

    TSettingsFile settings;
    bool whole = true;
    if (LSTATUS status = LoadFile(key->File, settings, whole); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
    const TSettingsValue* value = settings.Find(valueName ? valueName : "");
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->Type;
    if (!dataSize)
        return ERROR_SUCCESS;
    DWORD room = *dataSize;
    *dataSize = static_cast<DWORD>(value->Data.size());
    if (!data)
        return ERROR_SUCCESS;
    if (room < value->Data.size())
        return ERROR_MORE_DATA;
    if (!value->Data.empty())
        std::memcpy(data, value->Data.data(), value->Data.size());
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD dataSize)
{
    if (reserved != 0)
        return ERROR_INVALID_PARAMETER;
    const TRegistryValue value{valueName, type, data, dataSize};
    return RegSetValues(key, &value, 1);
}

LSTATUS RegSetValues(HKEY key, const TRegistryValue* values, DWORD count)
{
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (!values && count != 0)
        return ERROR_INVALID_PARAMETER;
    for (DWORD i = 0; i < count; ++i)
        if (!values[i].Data && values[i].Size != 0)
            return ERROR_INVALID_PARAMETER;
    if (IsRoot(key))
        return ERROR_ACCESS_DENIED;
    if (!(key->Access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;

    // Read the file again rather than trusting what was there at opening, so
    // writes through two handles both survive.
    std::lock_guard guard(WriteLock);
    TSettingsFile settings;
    bool whole = true;
    if (LSTATUS status = LoadFile(key->File, settings, whole); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
    if (!whole)
        return ERROR_REGISTRY_CORRUPT;
    for (DWORD i = 0; i < count; ++i)
        settings.Set(values[i].Name ? values[i].Name : "", values[i].Type, values[i].Data, values[i].Size);
    return ReplaceFile(key->File, settings.Format());
}

LSTATUS RegCreateKey(HKEY key, const char* subKey, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    std::vector<std::string> path = key->Path;
    if (!SplitKeyPath(subKey, path))
        return ERROR_INVALID_PARAMETER;
    const std::string file = KeyFile(path);
    if (file.empty())
        return ERROR_ACCESS_DENIED;
    // Made or found: either way the key then opens as any other.
    CreateNewFile(file.c_str(), "");
    return RegOpenKeyEx(key, subKey, 0, KEY_ALL_ACCESS, result);
}

LSTATUS RegCloseKey(HKEY key)
{
    if (IsRoot(key))
        return ERROR_SUCCESS;
    {
        std::lock_guard guard(OpenKeysLock);
        if (!key || OpenKeys.erase(key) == 0)
            return ERROR_INVALID_HANDLE;
    }
    delete key;
    return ERROR_SUCCESS;
}
