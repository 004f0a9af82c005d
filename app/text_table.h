#pragma once

#include <string>
#include <string_view>

// The interface texts of the language in use, read once at start-up from
// data00N.mai. Every window names a text by its index: TextTable::Text(k).
// Before loading (and for an index outside the table) every text is "".
class TextTable {
public:
    static constexpr int Entries = 150;
    static constexpr int EntrySize = 150;  // bytes, terminator included

    // Fills the table from the file of the language (1 English, 2 French,
    // 3 Japanese) in the current directory. False when the file cannot be
    // opened; true otherwise, however many records were read.
    static bool Load(int language);

    // The same from a named file; Load uses it, tests and tools may too.
    // Only a regular file (or a link to one) is read, and no more of it than
    // 150 records can take.
    static bool LoadFile(const std::string& fileName);

    // Fills the table from the bytes of a language file.
    static void LoadBytes(std::string_view raw);

    // Entry k as a zero-terminated UTF-8 string of at most 149 bytes.
    static const char* Text(int k);

    // "data001.mai" to "data003.mai"; any other language gives English's.
    static const char* FileName(int language);

    // Every entry back to the empty string.
    static void Clear();

private:
    static char Table[Entries][EntrySize];
};
