/*
 * Resolves a path to the file its symbolic links finally lead to, checking owners and folder
 * permissions along the way. FindWriteTarget follows one link per pass and asks
 * OnlyThePlayerCanChange about the folder of whatever a link leads to. The result is filled in
 * only on success.
 */
#include "platform/write_target.h"

#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel itself follows in one path.
constexpr int MaxLinks = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/name" the substring would be empty, so the root is returned explicitly.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool OnlyThePlayerCanChange(const std::string& folder)
{
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const uid_t player = ::geteuid();
    if (info.st_uid != player && info.st_uid != 0)
        return false;
    if (!(info.st_mode & (S_IWGRP | S_IWOTH)))
        return true;
    // A root-owned sticky folder with mode 1777 fails here unless the player is root.
    return (info.st_mode & S_ISVTX) && info.st_uid == player;
}

bool FindWriteTarget(const std::string& path, TWriteTarget& where)
{
    // The folder of path itself is the installation's to check (the launcher
    // does); every folder a link leads into is checked here.
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat info{};
        if (::lstat(target.c_str(), &info) != 0) {
            // Past the first pass, ENOENT means a dangling link, which is refused.
            if (errno == ENOENT && links == 0)
                break;
            return false;
        }
        if (links > 0 && (info.st_uid != ::geteuid() || !OnlyThePlayerCanChange(FolderOf(target))))
            return false;
        if (!S_ISLNK(info.st_mode))
            break;
        // Forty links are followed; a forty-first ends the walk, which also stops loops.
        if (info.st_uid != ::geteuid() || links == MaxLinks)
            return false;
        char next[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), next, sizeof next);
        // readlink truncates silently, so a full buffer counts as failure.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof next)
            return false;
        const std::string link(next, static_cast<std::size_t>(length));
        // A relative link starts from its own folder: "../c" in "/a/b" gives "/a/../c".
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    where.Target = target;
    where.Folder = FolderOf(target);
    where.Name = NameOf(target);
    return true;
}
