#include "app/high_score_table.h"

#include <string>
#include <unistd.h>

HighScoreRecord HighScoreTable::Nobody()
{
    return HighScoreRecord::Make("Nobody", 0, 0, 0);
}

HighScoreTable HighScoreTable::Default()
{
    HighScoreTable table;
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

void HighScoreTable::Read(std::FILE* file)
{
    Count = 0;
    while (Count < Records && std::fread(Record[Count].Bytes, HighScoreRecord::Size, 1, file) == 1)
        ++Count;
}

int HighScoreTable::Place(int score, int level, int timeCode) const
{
    for (int i = 0; i < Count; ++i)
        if (Record[i].GoesBefore(score, level, timeCode))
            return i;
    return Count < Records ? Count : -1;
}

void HighScoreTable::Insert(int p, const HighScoreRecord& record)
{
    if (p < 0 || p >= Records)
        return;
    for (int i = Count; i < Records; ++i)
        Record[i] = Nobody();
    Count = Records;
    for (int j = Records - 1; j > p; --j)
        Record[j] = Record[j - 1];
    Record[p] = record;
}

bool HighScoreTable::Write(const char* fileName) const
{
    // A damaged table that was never inserted into is written whole too.
    HighScoreTable whole = *this;
    for (int i = whole.Count; i < Records; ++i)
        whole.Record[i] = Nobody();

    const std::string temporary = std::string(fileName) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = true;
    for (const HighScoreRecord& record : whole.Record)
        written = written && std::fwrite(record.Bytes, HighScoreRecord::Size, 1, file) == 1;
    // The data must be on the disk before the rename makes it the table.
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), fileName) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool HighScoreTable::Create(const char* fileName)
{
    return Default().Write(fileName);
}
