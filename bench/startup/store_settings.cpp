// Stores the settings the benchmark starts the game with: English, and the
// splash as the argument says ("on"; off otherwise). Goes through the
// registry layer itself, so the file is in the game's format.
#include "platform/registry.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zeltrimo\\Quorvane", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
        std::fprintf(stderr, "the settings key is not installed\n");
        return 1;
    }
    const BYTE splash = argc > 1 && std::strcmp(argv[1], "on") == 0 ? 1 : 0;
    const BYTE english[4] = {1, 0, 0, 0};
    const bool stored = RegSetValueEx(key, "Show splash", 0, REG_BINARY, &splash, 1) == ERROR_SUCCESS &&
                        RegSetValueEx(key, "Language", 0, REG_BINARY, english, 4) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored ? 0 : 1;
}
