/*
 * Checks what the high scores dialog shows for a given score file on disk. A test first creates,
 * writes or removes that file, then Open builds the dialog over it, and Column reads one of the
 * six text columns back. The file has to be in place before Open, since the dialog fills its
 * columns as it opens.
 */
#include <cstdio>
#include <string>

#include "app/high_score_table.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/high_scores.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

class HighScoresTest : public DialogFixture {
protected:
    THighScores& Open()
    {
        Dialog = std::make_unique<THighScores>(&App, Frame, IDD_HIGHSCORES);
        EXPECT_TRUE(Dialog->Create());
        Pump();
        return *Dialog;
    }
    std::string Column(int i) const { return Dialog->Columns[i]->GetWindowTextString(); }

    std::unique_ptr<THighScores> Dialog;
};

TEST_F(HighScoresTest, DefaultTableShowsEveryFieldAsStored)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    Open();
    // The leading newline lets this tail follow the fifth name directly, which gives ten lines
    // without a trailing newline.
    const std::string nobody5 = "\nNobody\nNobody\nNobody\nNobody\nNobody";
    EXPECT_EQ(Column(0), "Lumo\nPellam\nRokrok\nGavets\nVEX$DARN" + nobody5);
    EXPECT_EQ(Column(1), "3\n3\n3\n2\n1\n0\n0\n0\n0\n0");
    EXPECT_EQ(Column(2), "0h\n0h\n0h\n0h\n0h\n0h\n0h\n0h\n0h\n0h");
    EXPECT_EQ(Column(3), " 8min\n 6min\n12min\n 4min\n 2min\n 0min\n 0min\n 0min\n 0min\n 0min");
    EXPECT_EQ(Column(4), "45sec\n35sec\n15sec\n55sec\n25sec\n 0sec\n 0sec\n 0sec\n 0sec\n 0sec");
    EXPECT_EQ(Column(5), "1150\n1000\n 750\n 500\n 250\n   0\n   0\n   0\n   0\n   0");
    EXPECT_EQ(Dialog->Title->GetWindowTextString(), TextTable::Text(TXT_SCORES_TITLE));
    EXPECT_EQ(Dialog->Headings[3]->GetWindowTextString(), TextTable::Text(TXT_SCORES_HEADINGS + 3));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HighScoresTest, ATenCharacterNameStopsBeforeTheLevel)
{
    HighScoreTable table = HighScoreTable::Default();
    // The time packs hours, minutes and seconds as decimal digit pairs: 10203 is 1 h 02 min 03 s,
    // hence 1h in column 2. The score 42 is padded to four places.
    table.Insert(0, HighScoreRecord::Make("Maximilian", 2, 10203, 42));
    ASSERT_TRUE(table.Write(TLumoApplic::HighScoreFile));
    Open();
    EXPECT_EQ(Column(0).substr(0, 11), "Maximilian\n");
    EXPECT_EQ(Column(1).substr(0, 2), "2\n");
    EXPECT_EQ(Column(2).substr(0, 3), "1h\n");
    EXPECT_EQ(Column(5).substr(0, 5), "  42\n");
}

TEST_F(HighScoresTest, AMissingFileIsReportedAndTheTableStaysEmpty)
{
    // The result is not checked, because a file that is already absent serves the test just as
    // well.
    std::remove(TLumoApplic::HighScoreFile);
    Open();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, std::string(TextTable::Text(TXT_SCOREFILE_FAILED)) + "\n" + TextTable::Text(TXT_SCOREFILE_CONSEQUENCE));
    EXPECT_EQ(Boxes()[0].Caption, TextTable::Text(TXT_ERROR_CAPTION));
    EXPECT_EQ(Boxes()[0].Owner, Dialog.get());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Column(i), "") << i;
    EXPECT_EQ(Dialog->Title->GetWindowTextString(), TextTable::Text(TXT_SCORES_TITLE));
}

TEST_F(HighScoresTest, ADamagedFileShowsOnlyTheRecordsItHolds)
{
    const HighScoreTable table = HighScoreTable::Default();
    std::FILE* file = std::fopen(TLumoApplic::HighScoreFile, "wb");
    ASSERT_NE(file, nullptr);
    // Two whole records are followed by four bytes, too few for a third. The columns still hold
    // ten lines, so two values and eight blank lines give nine newlines.
    std::fwrite(table.Record[0].Bytes, HighScoreRecord::Size, 2, file);
    std::fwrite("Half", 1, 4, file);
    std::fclose(file);
    Open();
    EXPECT_EQ(Column(0), "Lumo\nPellam\n\n\n\n\n\n\n\n");
    EXPECT_EQ(Column(5), "1150\n1000\n\n\n\n\n\n\n\n");
}

}  // namespace
