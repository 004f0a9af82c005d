#pragma once

#include <string>
#include <string_view>

#include "app/high_score_record.h"

// The ten best results, best first, as data001.dau holds them (10 records of
// 23 bytes, no header). Read whole, changed in memory, written back whole.
class HighScoreTable {
public:
    static constexpr int Records = 10;
    static constexpr int FileSize = Records * HighScoreRecord::Size;

    HighScoreRecord Record[Records];
    // How many records the file held in whole. A damaged file can hold fewer;
    // the missing ones rank below any result and are never read.
    int Count = 0;

    // The table written when the file is created.
    static HighScoreTable Default();

    // Reads the table from fileName, a regular file (a link to one is
    // followed); no more than one table is read, whatever its size. False when
    // the file is missing or cannot be read.
    bool Read(const char* fileName);

    // The records that bytes holds in whole, at most ten.
    void Parse(std::string_view bytes);

    // The whole table as the file holds it: 230 bytes, the places a damaged
    // file lacked filled with empty records.
    std::string Bytes() const;

    // The first place (0 to 9) that a result goes before, or -1 when the
    // result ranks below all ten records.
    int Place(int score, int level, int timeCode) const;

    // Puts the record at place p; the records from p down move one place
    // down and the last is dropped. Places a damaged file lacked are filled
    // with empty "Nobody" records, so the table is always whole afterwards.
    void Insert(int p, const HighScoreRecord& record);

    // Replaces fileName with the whole table at once (TFileReplacement), so a
    // crash or a full disk leaves the old table as it was. False when anything
    // of that failed.
    bool Write(const char* fileName) const;

    // Creates the file with the default table when nothing is there by that
    // name; an existing file is never replaced, whatever state it is in.
    // False when it was not created.
    static bool Create(const char* fileName);

    // The record of an empty place: "Nobody", level 0, no time, no score.
    static HighScoreRecord Nobody();
};
