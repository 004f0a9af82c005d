// The high-score file of TLumoApplic: made at start-up when missing, updated
// at the end of a game, shown from the menu and after a recorded result.

#include <algorithm>
#include <string>
#include <vector>

#include "app/high_score_table.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/winners.h"
#include "platform/decorated_frame.h"
#include "platform/file_lock.h"
#include "platform/file_replacement.h"
#include "platform/message_box.h"
#include "screen/work_zone.h"

namespace {

void ReportHighScoreFailure()
{
    const std::string message = std::string(TextTable::Text(TXT_SCOREFILE_FAILED)) + "\n" + TextTable::Text(TXT_SCOREFILE_CONSEQUENCE);
    MessageBox(nullptr, message.c_str(), TextTable::Text(TXT_ERROR_CAPTION), MB_OK);
}

}  // namespace

void TLumoApplic::MakeHighScoreFile()
{
    // Only a missing table is made: one that is there but cannot be read now
    // (a passing I/O error, another user's file) keeps the player's results.
    // A file that can be neither read nor created is not reported here: the
    // game goes on, and the first recorded result reports it.
    HighScoreTable::Create(HighScoreFile);
}

void TLumoApplic::RecordResult(std::span<const unsigned char> seatFlags, int level, int timeCode, int score)
{
    // The fields hold one digit of hours and four of score: a longer game or
    // a higher score is ranked and stored as the most that fits.
    timeCode = std::clamp(timeCode, 0, HighScoreRecord::LongestTime);
    score = std::clamp(score, 0, HighScoreRecord::HighestScore);

    HighScoreTable table;
    if (!table.Read(HighScoreFile)) {
        ReportHighScoreFailure();
        return;
    }
    int place = table.Place(score, level, timeCode);
    if (place < 0 || std::none_of(seatFlags.begin(), seatFlags.end(), [](unsigned char flag) { return flag != 0; }))
        return;

    // The new table's file is made before anybody is asked for a name, so a
    // folder where the table cannot be replaced is reported at once.
    TFileReplacement replacement(HighScoreFile);
    if (!replacement.Prepare()) {
        ReportHighScoreFailure();
        return;
    }

    // Players of one game share one result: each later record goes right
    // after the one before it, and a player whose record would fall off the
    // end of the table is not asked.
    std::vector<HighScoreRecord> records;
    for (std::size_t k = 0; k < seatFlags.size() && place < HighScoreTable::Records; ++k) {
        if (!seatFlags[k])
            continue;
        WinnersDialog = new TWinners(this, level, timeCode, score, static_cast<int>(k), WorkZone, IDD_WINNERS);
        WinnersDialog->Execute();
        records.push_back(HighScoreRecord::Make(WinnersDialog->Name, level, timeCode, score));
        delete WinnersDialog;
        WinnersDialog = nullptr;
        ++place;
    }

    // Another game may have recorded its own result while the names were
    // typed: the records go into the table as it is on disk now, read again
    // and replaced whole under a lock, so neither game's result is lost.
    TFileLock lock(HighScoreFile);
    HighScoreTable current;
    if (!lock.Acquire() || !current.Read(HighScoreFile)) {
        ReportHighScoreFailure();
        return;
    }
    place = current.Place(score, level, timeCode);
    for (const HighScoreRecord& record : records) {
        if (place < 0 || place >= HighScoreTable::Records)
            break;
        current.Insert(place++, record);
    }
    if (!replacement.Commit(current.Bytes())) {
        ReportHighScoreFailure();
        return;
    }
    ShowHighScores();
}

void TLumoApplic::ShowHighScores()
{
    THighScores* dialog = new THighScores(this, Frame, IDD_HIGHSCORES);
    dialog->Execute();
    delete dialog;
}
