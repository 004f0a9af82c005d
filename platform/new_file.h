#pragma once

#include <string_view>

// Creates path with bytes in it, only when nothing exists at that name: the
// file is made exclusively (a link or file already there, readable or not, is
// never replaced nor written through). False when it was not made, or when
// writing it failed; a file this call made and could not fill is removed.
bool CreateNewFile(const char* path, std::string_view bytes);
