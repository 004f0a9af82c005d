#pragma once

#include <string>

// One line of the high-score table as stored in data001.dau: 23 bytes of ASCII
// fields, kept byte for byte (records moved down keep the bytes they had).
//   0-9  name, zero-terminated when shorter than 10 bytes
//  10-11 level "%d", zero
//  12-17 time: hours digit, minutes "%2d", seconds "%2d", zero
//  18-22 score "%4d", zero
struct HighScoreRecord {
    static constexpr int Size = 23;
    static constexpr int NameSize = 10;
    // What the fields can hold: one digit of hours, four of score.
    static constexpr int LongestTime = 95959;
    static constexpr int HighestScore = 9999;

    char Bytes[Size] = {};

    // A record for a result. A name longer than 10 bytes is cut on a
    // character boundary; time and score beyond what the fields hold are
    // stored as the longest time and the highest score that fit.
    static HighScoreRecord Make(const char* name, int level, int timeCode, int score);

    // The values as the ranking reads them.
    std::string Name() const;   // up to the first zero byte, at most 10 bytes
    int Level() const;          // the number at the start of the level field
    int Time() const;           // HMMSS from offsets 12-16, blanks read as 0
    int Score() const;          // the number at the start of the score field

    // True when a result of score, level and timeCode goes before this record:
    // higher score first, then higher level, then the shorter game; on a full
    // tie the newer result goes first.
    bool GoesBefore(int score, int level, int timeCode) const;
};
