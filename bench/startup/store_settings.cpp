// Stores the settings the benchmark starts the game with: English, no splash.
// Goes through the registry layer itself, so the file is in the game's format.
#include "platform/registry.h"

#include <cstdio>

int main()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zeltrimo\\Quorvane", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
        std::fprintf(stderr, "the settings key is not installed\n");
        return 1;
    }
    const BYTE off = 0;
    const BYTE english[4] = {1, 0, 0, 0};
    const bool stored = RegSetValueEx(key, "Show splash", 0, REG_BINARY, &off, 1) == ERROR_SUCCESS &&
                        RegSetValueEx(key, "Language", 0, REG_BINARY, english, 4) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored ? 0 : 1;
}
