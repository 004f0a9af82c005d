#include "platform/new_file.h"

#include <cerrno>

#include <sys/stat.h>

#include "platform/file_replacement.h"

bool CreateNewFile(const char* path, std::string_view bytes)
{
    // Whatever stands at the name, a link to nowhere included, stays; the
    // usual case (the file is there) costs no temporary file.
    struct stat info{};
    if (::lstat(path, &info) == 0 || errno != ENOENT)
        return false;
    TFileReplacement file(path);
    return file.Prepare() && file.CommitIfAbsent(bytes);
}
