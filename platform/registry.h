#pragma once

#include "platform/win_types.h"

// The registry calls the game makes, with their names, shapes and result codes.
//
// A key below HKEY_CURRENT_USER\Software is a settings file: the key
// Software\<A>\<B> is $XDG_CONFIG_HOME/<A>/<B>.conf (~/.config when the variable
// is unset, empty or not absolute). The key exists when its file exists; these
// calls open it but never create it, since creating it belongs to installation.
// Values keep their type and their bytes exactly; every RegSetValueEx replaces
// the file atomically, so a crash never leaves half a settings file. The file
// format is described in platform/README-services.md.

using LSTATUS = LONG;
using REGSAM = DWORD;

struct TRegistryKey;
using HKEY = TRegistryKey*;

// The predefined root; only HKEY_CURRENT_USER has a home here.
extern const HKEY HKEY_CURRENT_USER;

// Result codes, as the Windows error numbers.
constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;      // no such key, or no such value
constexpr LSTATUS ERROR_ACCESS_DENIED = 5;       // the file cannot be read or replaced, or the handle lacks the right
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_WRITE_FAULT = 29;        // the new file could not be written; the old one stands
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
constexpr LSTATUS ERROR_MORE_DATA = 234;         // the caller's buffer is too small for the value
constexpr LSTATUS ERROR_REGISTRY_CORRUPT = 1015; // the settings file is larger than any the game writes: never written
constexpr LSTATUS ERROR_KEY_DELETED = 1018;      // the file disappeared after the key was opened

// Value types. Only the number is kept; the bytes are never interpreted.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Access rights.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Opens subKey (backslash-separated, relative to key; null or "" opens key
// itself). *result is null unless ERROR_SUCCESS. options is reserved (0).
LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result);

// Reads a value. With data null, only *type and *dataSize are filled in. When
// *dataSize is smaller than the value, returns ERROR_MORE_DATA, sets *dataSize
// to the size needed and leaves data untouched. reserved must be null.
LSTATUS RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize);

// Stores a value (replacing one of the same name, compared without regard to
// case as the registry does) and writes the file before it returns.
LSTATUS RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD dataSize);

// One value of a RegSetValues call, as RegSetValueEx takes it.
struct TRegistryValue {
    const char* Name;
    DWORD Type;
    const BYTE* Data;
    DWORD Size;
};

// Stores several values in one replacement of the file, so a reader or a
// crash sees all of them or none. Nothing is stored when one is malformed.
LSTATUS RegSetValues(HKEY key, const TRegistryValue* values, DWORD count);

LSTATUS RegCloseKey(HKEY key);

// The installation's step, which the game itself never takes: makes subKey's
// file, empty, where nothing stands at its name (never through a link: the
// file appears whole, by link(2), or not at all), and opens it with
// KEY_ALL_ACCESS; a file already there is opened as RegOpenKeyEx opens it.
// The folder it goes in must exist.
LSTATUS RegCreateKey(HKEY key, const char* subKey, HKEY* result);
