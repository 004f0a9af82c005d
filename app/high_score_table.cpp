/*
 * Keeps the ranking in memory as fixed-size records and moves it to and from disk as one block. A
 * caller reads the table, asks Place for an index, hands that index to Insert and then saves what
 * Bytes returns. Count links these steps: Parse sets it to the records really present, and Insert
 * raises it to the full table.
 */
#include "app/high_score_table.h"

#include <cstring>

#include "platform/file_replacement.h"
#include "platform/new_file.h"
#include "platform/regular_file.h"

HighScoreRecord HighScoreTable::Nobody()
{
    return HighScoreRecord::Make("Nobody", 0, 0, 0);
}

HighScoreTable HighScoreTable::Default()
{
    HighScoreTable table;
    // The rows must stand best first, because Place stops at the first record that a result beats.
    // The time 845 means 8 min 45 s.
    table.Record[0] = HighScoreRecord::Make("Lumo", 3, 845, 1150);
    table.Record[1] = HighScoreRecord::Make("Pellam", 3, 635, 1000);
    table.Record[2] = HighScoreRecord::Make("Rokrok", 3, 1215, 750);
    table.Record[3] = HighScoreRecord::Make("Gavets", 2, 455, 500);
    table.Record[4] = HighScoreRecord::Make("VEX$DARN", 1, 225, 250);
    for (int i = 5; i < Records; ++i)
        table.Record[i] = Nobody();
    table.Count = Records;
    return table;
}

bool HighScoreTable::Read(const char* fileName)
{
    std::string bytes;
    if (ReadRegularFile(fileName, FileSize, bytes) != TReadResult::Read)
        return false;
    Parse(bytes);
    return true;
}

void HighScoreTable::Parse(std::string_view bytes)
{
    Count = 0;
    // Tests for room for one more whole record: 50 bytes give two records (46 bytes), and the last
    // 4 bytes are dropped.
    while (Count < Records && bytes.size() >= std::size_t{HighScoreRecord::Size} * (Count + 1)) {
        std::memcpy(Record[Count].Bytes, bytes.data() + HighScoreRecord::Size * Count, HighScoreRecord::Size);
        ++Count;
    }
}

std::string HighScoreTable::Bytes() const
{
    // A damaged table that was never inserted into is written whole too.
    std::string bytes;
    for (int i = 0; i < Records; ++i) {
        const HighScoreRecord record = i < Count ? Record[i] : Nobody();
        bytes.append(record.Bytes, HighScoreRecord::Size);
    }
    return bytes;
}

int HighScoreTable::Place(int score, int level, int timeCode) const
{
    for (int i = 0; i < Count; ++i)
        if (Record[i].GoesBefore(score, level, timeCode))
            return i;
    // With 7 records and no match this gives 7, the first empty place; a full table gives -1.
    return Count < Records ? Count : -1;
}

void HighScoreTable::Insert(int p, const HighScoreRecord& record)
{
    if (p < 0 || p >= Records)
        return;
    // Filling comes before the shift, so the shift never moves leftover bytes from beyond Count.
    for (int i = Count; i < Records; ++i)
        Record[i] = Nobody();
    Count = Records;
    // Runs from the end upwards, so each record is copied before it is overwritten. For p = 9
    // nothing moves and the last record is simply replaced.
    for (int j = Records - 1; j > p; --j)
        Record[j] = Record[j - 1];
    Record[p] = record;
}

bool HighScoreTable::Write(const char* fileName) const
{
    TFileReplacement replacement(fileName);
    return replacement.Prepare() && replacement.Commit(Bytes());
}

bool HighScoreTable::Create(const char* fileName)
{
    return CreateNewFile(fileName, Default().Bytes());
}
