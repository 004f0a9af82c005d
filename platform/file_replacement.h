#pragma once

#include <string>
#include <string_view>

// Replaces one file whole, so that a reader or a crash at any moment sees the
// old file or the new one, never a mixture. Prepare creates a temporary file
// of a unique name beside the file (".<name>.XXXXXX", made exclusively and
// never through a link, so a link planted in the folder cannot redirect the
// write); Commit fills it, syncs it, renames it over the file and syncs the
// folder. A linked file is replaced at its target, in the target's folder, so
// the link stays a link; only a link of the player's is followed so
// (FindWriteTarget, write_target.h). Preparing early lets a caller find out
// that the file cannot be replaced before it asks the player for anything.
class TFileReplacement {
public:
    explicit TFileReplacement(std::string fileName);
    ~TFileReplacement();  // an uncommitted temporary file is removed
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // False when the temporary file cannot be made (a folder that cannot be
    // written, a dangling link, a link that is not the player's, something
    // other than a regular file in place). A link to a file of the player's in
    // a folder the player cannot write is such a folder: the file is never
    // written in place, where a crash would leave half of it.
    bool Prepare();

    // Writes bytes and puts them in place of the file; the new file keeps the
    // old one's permissions. False when anything failed: the old file stands
    // and the temporary file is gone. After the run's first success for this
    // file, our own leftovers of earlier crashes (older than a minute, and not
    // in use) are removed.
    bool Commit(std::string_view bytes);

    // Commit for a file that must not exist yet: the new file is linked in
    // at the name, which fails when anything stands there, so the file
    // appears whole or not at all and nothing is ever replaced.
    bool CommitIfAbsent(std::string_view bytes);

    // A temporary file is this much older than any live one can be unused.
    static constexpr int LeftoverAgeSeconds = 60;

private:
    bool PutInPlace(std::string_view bytes, bool replace);
    void Discard();
    void RemoveLeftovers() const;

    std::string File;
    std::string Target;     // File with its links resolved
    std::string Folder;     // where Target and the temporary file are
    std::string Name;       // the last part of Target
    std::string Temporary;
    int Fd = -1;
};
