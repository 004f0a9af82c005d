/*
 * Turns the build's macros into linkable constants and the version text.
 */
#include "app/program_identity.h"

const char* const ProjectHome = QUORVANE_HOMEPAGE;
const char* const BugTracker = QUORVANE_BUGTRACKER;
const char* const DesktopFileId = QUORVANE_APP_ID;

std::string VersionText(const char* program)
{
    // Each macro here must be a string literal to merge with its neighbours; program must not be
    // null.
    return std::string(program) + " (Quorvane) " QUORVANE_VERSION "\n"
           "Copyright (C) " QUORVANE_COPYRIGHT_YEAR " Zeltrimo\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
