#pragma once

#include <string>

// Who the program is to a player's system: its version, its home and its
// name on the desktop, all from the build, so that each is written once.

// What a command of the game prints for --version, in the GNU form: the
// program and the game's version, the copyright and the licence.
std::string VersionText(const char* program);

// The project's home and where bugs are reported, for --help texts.
extern const char* const ProjectHome;
extern const char* const BugTracker;
// The id of the desktop entry (its file name without .desktop), by which
// docks and compositors match the game's windows to it.
extern const char* const DesktopFileId;
