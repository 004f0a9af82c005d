#pragma once

#include <string_view>

// Creates path with bytes in it, only when nothing exists at that name. The
// bytes go into a temporary file beside it first, which is then linked in at
// the name: the file appears whole or not at all (a kill while writing leaves
// no empty or half file), and a link or file already there, readable or not,
// is never replaced nor written through. False when it was not made.
bool CreateNewFile(const char* path, std::string_view bytes);
