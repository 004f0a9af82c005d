/*
 * Fills a score table in memory with one repeated record, sets its count by hand and writes it in
 * one go.
 */
#include "tests/support/high_score_file.h"

#include "app/high_score_table.h"
#include "app/lumo_applic.h"

namespace testsupport {

bool WriteHighScores(const char* name, int score)
{
    HighScoreTable table;
    for (HighScoreRecord& record : table.Record)
        record = HighScoreRecord::Make(name, 3, 0, score);
    table.Count = HighScoreTable::Records;
    return table.Write(TLumoApplic::HighScoreFile);
}

}  // namespace testsupport
