#pragma once

namespace testsupport {

// Replaces the high-score file of the current directory by ten records of
// name with that score at level 3 in no time, through the game's own table.
// With 9999 points no result enters it, so a finished game shows no dialog.
// False when the file could not be written.
bool WriteHighScores(const char* name, int score);

}  // namespace testsupport
