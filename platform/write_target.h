#pragma once

#include <string>

// Where a write to one of the game's own files (the high-score table, the
// settings file) lands, and the folder the new file is made in.
struct TWriteTarget {
    std::string Target;  // the file itself, or the file its links lead to
    std::string Folder;  // the folder of Target ("." for a bare name)
    std::string Name;    // the last part of Target
};

// Finds where a write to path lands. A link is followed only when it belongs
// to the player (the effective user), and so does every further link and the
// file at the end, each in a folder that no other user can change: a link that
// another user planted, or could swap, must not send the player's table or
// settings over a file of the player's choosing. False for such a link, a
// link to nowhere, a loop, or a path that cannot be looked at; a missing file
// at path itself is its own target.
bool FindWriteTarget(const std::string& path, TWriteTarget& where);

// Whether only the player (or root) can change what a folder holds: it
// belongs to the player or to root and no one else may write it, unless it is
// the player's own sticky folder (where others cannot move what is not theirs).
bool OnlyThePlayerCanChange(const std::string& folder);
