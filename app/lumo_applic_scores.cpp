// The high-score file of TLumoApplic: made at start-up when missing, updated
// at the end of a game, shown from the menu and after a recorded result.

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/high_score_table.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/winners.h"
#include "platform/decorated_frame.h"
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
    if (std::FILE* file = std::fopen(HighScoreFile, "rb")) {
        std::fclose(file);
        return;
    }
    // A file that can be neither opened nor created is not reported here: the
    // game goes on, and the first recorded result reports it.
    HighScoreTable::Create(HighScoreFile);
}

void TLumoApplic::RecordResult(std::span<const unsigned char> seatFlags, int level, int timeCode, int score)
{
    // The fields hold one digit of hours and four of score: a longer game or
    // a higher score is ranked and stored as the most that fits.
    timeCode = std::clamp(timeCode, 0, HighScoreRecord::LongestTime);
    score = std::clamp(score, 0, HighScoreRecord::HighestScore);

    // Opening for update checks that the table can be both read and replaced
    // before anybody is asked for a name.
    std::FILE* file = std::fopen(HighScoreFile, "r+b");
    if (!file) {
        ReportHighScoreFailure();
        return;
    }
    HighScoreTable table;
    table.Read(file);
    std::fclose(file);

    int place = table.Place(score, level, timeCode);
    if (place < 0)
        return;

    // Players of one game share one result: each later record goes right
    // after the one before it, and a player whose record would fall off the
    // end of the table is not asked.
    bool asked = false;
    for (std::size_t k = 0; k < seatFlags.size() && place < HighScoreTable::Records; ++k) {
        if (!seatFlags[k])
            continue;
        WinnersDialog = new TWinners(this, level, timeCode, score, static_cast<int>(k), WorkZone, IDD_WINNERS);
        WinnersDialog->Execute();
        const HighScoreRecord record = HighScoreRecord::Make(WinnersDialog->Name, level, timeCode, score);
        delete WinnersDialog;
        WinnersDialog = nullptr;
        asked = true;

        table.Insert(place, record);
        ++place;
    }
    if (!asked)
        return;

    // The new table replaces the old one whole, or not at all.
    if (!table.Write(HighScoreFile)) {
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
