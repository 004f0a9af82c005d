// The language-file loader on any bytes: no entry longer than its bound, the
// file read through the game's own reader gives what the bytes gave, and an
// index outside the table is empty.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/text_table.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    TextTable::LoadBytes(raw);
    std::vector<std::string> entries;
    for (int k = 0; k < TextTable::Entries; ++k) {
        const char* text = TextTable::Text(k);
        if (std::strlen(text) > TextTable::EntrySize - 1u)
            std::abort();
        entries.emplace_back(text);
    }
    if (*TextTable::Text(-1) || *TextTable::Text(TextTable::Entries))
        std::abort();

    if (!TextTable::LoadFile(FuzzFile("lang.mai", raw)))
        std::abort();
    for (int k = 0; k < TextTable::Entries; ++k)
        if (entries[k] != TextTable::Text(k))
            std::abort();
    return 0;
}
