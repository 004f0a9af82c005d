// RecordResult with the real winners and high scores dialogs, answered by a
// driver that acts on whichever modal dialog is up: a winners dialog gets the
// next name typed into its edit and OK, the high scores dialog is closed.

#include "app/lumo_applic.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <cerrno>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/high_score_table.h"
#include "dialogs/control_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/winners.h"
#include "platform/dialog.h"
#include "tests/app/app_fixture.h"
#include "tests/support/file_faults.h"

namespace {

// Reads the file byte for byte, white space included; a file that cannot be opened gives an empty
// string.
std::string FileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// RecordResult runs its dialogs before it returns, so a test cannot answer them itself. A timer
// does so from inside the dialogs' message loops, and the test then looks at what was asked, shown
// and stored.
class RecordResultTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Loaded here because these tests never run the application; the message boxes then read
        // "text 27" and so on.
        LoadNumberedTexts();
        App = std::make_unique<TLumoApplic>();
        QObject::connect(&Driver, &QTimer::timeout, [this] { AnswerDialog(); });
        Driver.start(10);
    }

    void TearDown() override
    {
        // The driver stops first because AnswerDialog uses the application, and the folder is left
        // last, once the application is gone.
        Driver.stop();
        App.reset();
        AppFixture::TearDown();
    }

    // Called every 10 ms and answers each dialog once, remembering its handle. An OK that is
    // posted may take longer than a tick to act, and without the handle the same dialog would be
    // given a second name.
    void AnswerDialog()
    {
        TDialog* modal = TDialog::GetActiveModal();
        // Handles are never reused, so a dialog made where the last one was is
        // still told apart.
        // A dialog becomes the active modal one before its window exists; it
        // is answered once it has one, so that what is posted reaches it.
        if (!modal || !modal->GetHandle() || modal->GetHandle() == Answered)
            return;
        Answered = modal->GetHandle();
        if (auto* winners = dynamic_cast<TWinners*>(modal)) {
            // The handle has already been remembered here, so a held dialog is looked at again
            // only after another dialog has been answered in between. That is what happens when
            // two games finish together.
            if (HoldAnswer && HoldAnswer(winners))
                return;
            // Seats are listed in the order of the answers, which is not the order of opening when
            // one dialog runs inside another.
            AskedSeats.push_back(winners->Seat);
            EXPECT_TRUE(App->WinnersDialog == winners || (Second && Second->WinnersDialog == winners))
                << "the dialog is held while it runs";
            // Once the names are used up an empty one is typed, so a dialog too many is still
            // closed.
            const std::string name = NextName < Names.size() ? Names[NextName++] : "";
            winners->SetDlgItemText(IDC_WINNERS_NAME, name.c_str());
            winners->PostMessage(WM_COMMAND, IDOK);
        } else if (dynamic_cast<THighScores*>(modal)) {
            ++HighScoresShown;
            modal->PostMessage(WM_COMMAND, IDOK);
        }
    }

    // Reads the file afresh, so a test sees what was stored and not what the application holds.
    HighScoreTable Table() const
    {
        HighScoreTable table;
        table.Read(TLumoApplic::HighScoreFile);
        return table;
    }

    std::unique_ptr<TLumoApplic> App;
    QTimer Driver;
    HWND Answered = nullptr;
    std::vector<std::string> Names;
    std::size_t NextName = 0;
    std::vector<int> AskedSeats;
    int HighScoresShown = 0;
    // True while a winners dialog is to stay unanswered.
    std::function<bool(TWinners*)> HoldAnswer;
    TLumoApplic* Second = nullptr;  // another game in the same folder
    testsupport::TFileFaults Faults;
};

TEST_F(RecordResultTest, FlaggedSeatsAreAskedInSeatOrderAndStoredOneAfterAnother)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    const HighScoreTable before = Table();
    Names = {"Ann", "Bea", "Cid"};
    // The index is the seat, so seats 0, 2 and 3 are to be asked and seat 1 passed over.
    const unsigned char flags[4] = {1, 0, 1, 1};
    App->RecordResult(flags, 3, 700, 1100);

    EXPECT_EQ(AskedSeats, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(HighScoresShown, 1);
    EXPECT_EQ(App->WinnersDialog, nullptr);
    const HighScoreTable after = Table();
    ASSERT_EQ(after.Count, 10);
    EXPECT_EQ(after.Record[0].Name(), "Lumo");
    EXPECT_EQ(after.Record[1].Name(), "Ann");
    EXPECT_EQ(after.Record[2].Name(), "Bea");
    EXPECT_EQ(after.Record[3].Name(), "Cid");
    // Three new records push the old ones down by three: old 1 to 6 are now at 4 to 9, and old 7
    // to 9 have dropped out.
    for (int j = 4; j < 10; ++j)
        EXPECT_EQ(std::string(after.Record[j].Bytes, 23), std::string(before.Record[j - 3].Bytes, 23)) << j;
    using namespace std::string_literals;
    // The 23 bytes are four text fields: 10 for the name, 2 for the 3, 6 for the time and 5 for
    // the score. A time of 700 becomes "0 7 0", with minutes and seconds two places wide. The
    // literals are split because a digit straight after \0 would be read as part of the escape.
    EXPECT_EQ(std::string(after.Record[1].Bytes, 23), "Ann\0\0\0\0\0\0\0"s "3\0"s "0 7 0\0"s "1100\0"s);
}

TEST_F(RecordResultTest, SeatsWhoseRecordWouldFallOffTheTableAreNotAsked)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    HighScoreTable table = HighScoreTable::Default();
    // Eight records ahead of the coming result leave just the last two places for it.
    for (int i = 0; i < 8; ++i)
        table.Record[i] = HighScoreRecord::Make("Best", 3, 100, 5000);
    ASSERT_TRUE(table.Write(TLumoApplic::HighScoreFile));

    Names = {"Ann", "Bea", "Cid"};
    // All four seats are flagged, but seat 0 takes place 8 and seat 1 place 9; seats 2 and 3 would
    // fall behind the last place.
    const unsigned char flags[4] = {1, 1, 1, 1};
    App->RecordResult(flags, 2, 100, 10);

    EXPECT_EQ(AskedSeats, (std::vector<int>{0, 1})) << "places 8 and 9 only";
    const HighScoreTable after = Table();
    EXPECT_EQ(after.Record[7].Name(), "Best");
    EXPECT_EQ(after.Record[8].Name(), "Ann");
    EXPECT_EQ(after.Record[9].Name(), "Bea");
}

TEST_F(RecordResultTest, ResultBelowAllTenOrWithoutFlaggedSeatShowsNothingAndWritesNothing)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    // Comparing raw bytes catches any rewriting, even one that would read back as the same table.
    const std::string before = FileBytes(TLumoApplic::HighScoreFile);
    const unsigned char flagged[2] = {1, 0};
    const unsigned char none[2] = {0, 0};
    App->RecordResult(flagged, 0, 1, 0);   // the Nobody records have no time: a longer game is behind
    App->RecordResult(none, 3, 100, 5000); // would be first, but nobody is to be recorded
    EXPECT_TRUE(AskedSeats.empty());
    EXPECT_EQ(HighScoresShown, 0);
    EXPECT_EQ(FileBytes(TLumoApplic::HighScoreFile), before);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordResultTest, TableThatCannotBeReadIsReportedAndNoDialogFollows)
{
    // Missing, failing to open (as a disk can), or a folder in its place.
    const std::vector<std::function<void()>> conditions = {
        [] {},
        [this] {
            ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
            Faults.FailOpen(TLumoApplic::HighScoreFile, EIO);
        },
        [] { std::filesystem::create_directory(TLumoApplic::HighScoreFile); },
    };
    // Each case has to start with no table, no fault and no recorded box; the first case adds
    // nothing, as the missing file is the condition itself.
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        testsupport::ClearMessageBoxes();
        conditions[c]();
        const unsigned char flags[2] = {1, 0};
        // This result would rank first, so a poor rank cannot be why no name is asked.
        App->RecordResult(flags, 3, 100, 5000);
        ASSERT_EQ(Boxes().size(), 1u) << c;
        EXPECT_EQ(Boxes()[0].Text, "text 27\ntext 28") << c;
        EXPECT_EQ(Boxes()[0].Caption, "text 29") << c;
        EXPECT_TRUE(AskedSeats.empty()) << c;
        EXPECT_EQ(HighScoresShown, 0) << c;
        // Puts the real file operations back before cleaning up, so the fault does not reach the
        // next case. The removal takes a file, a folder or nothing at all.
        FileOps() = TFileOps::System();
        std::filesystem::remove_all(TLumoApplic::HighScoreFile);
    }
}

TEST_F(RecordResultTest, FolderWhereTheTableCannotBeReplacedIsReportedBeforeAnyNameIsAsked)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    const std::string before = FileBytes(TLumoApplic::HighScoreFile);
    // The table itself can still be read; what fails is creating the files beside it whose names
    // start this way. The fault has to be found before the winners dialog.
    Faults.FailCreate(".data001.dau.", EACCES);
    Names = {"Ann"};
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 3, 100, 5000);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, "text 27\ntext 28");
    EXPECT_TRUE(AskedSeats.empty()) << "nobody types a name that cannot be kept";
    EXPECT_EQ(HighScoresShown, 0);
    EXPECT_EQ(FileBytes(TLumoApplic::HighScoreFile), before);
}

TEST_F(RecordResultTest, FailedWriteIsReportedNotShownAsSuccessAndKeepsTheOldTable)
{
    using Fail = void (testsupport::TFileFaults::*)(int);
    // The same checks run for three faults that strike at different stages of saving: writing,
    // flushing to the disk and renaming.
    for (Fail fail : {&testsupport::TFileFaults::FailWrite, &testsupport::TFileFaults::FailFsync,
                      &testsupport::TFileFaults::FailRename}) {
        testsupport::ClearMessageBoxes();
        // The fixture is shared by the three passes, so the names and seats of the last one have
        // to be cleared.
        AskedSeats.clear();
        NextName = 0;
        std::filesystem::remove(TLumoApplic::HighScoreFile);
        ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
        // Taken before the fault is set, so that making the table and reading it are not hit by
        // it.
        const std::string before = FileBytes(TLumoApplic::HighScoreFile);
        (Faults.*fail)(ENOSPC);

        Names = {"Ann"};
        const unsigned char flags[2] = {1, 0};
        App->RecordResult(flags, 3, 100, 5000);
        FileOps() = TFileOps::System();

        // Unlike a folder where nothing can be created, these faults show only while saving, so
        // the name has been asked by then.
        EXPECT_EQ(AskedSeats, std::vector<int>{0});
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].Text, "text 27\ntext 28");
        EXPECT_EQ(HighScoresShown, 0) << "the table shown would not hold the result";
        EXPECT_EQ(FileBytes(TLumoApplic::HighScoreFile), before);
        // The lock file stays by design; no temporary file may.
        for (const auto& entry : std::filesystem::directory_iterator(Dir))
            EXPECT_TRUE(entry.path().filename().string().rfind(".data001.dau.", 0) == std::string::npos ||
                        entry.path().filename() == ".data001.dau.lock")
                << "left behind: " << entry.path();
    }
}

TEST_F(RecordResultTest, LinkPlantedAtAnyTemporaryNameIsNeverWrittenThrough)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    std::ofstream("victim") << "another file";
    // The old fixed name, and every name the game picks, in the instant before it creates it.
    std::filesystem::create_symlink(Dir / "victim", "data001.dau.tmp");
    // Counts the temporary names tried. The first five get a link planted in their place; the
    // sixth is counted but left free, so it can be created and the count stops at 6. The lock file
    // is passed over, as its name is fixed.
    int planted = 0;
    Faults.BeforeCreate([&](const std::string& path) {
        if (path.find(".data001.dau.") != std::string::npos && !path.ends_with(".lock") && planted++ < 5)
            std::filesystem::create_symlink(Dir / "victim", path);
    });

    Names = {"Ann"};
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 3, 100, 5000);

    EXPECT_EQ(planted, 6) << "five names refused, the sixth made";
    // The links lead to this file, so a write through any of them would have changed it.
    EXPECT_EQ(FileBytes("victim"), "another file");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(HighScoresShown, 1);
    EXPECT_FALSE(std::filesystem::is_symlink(TLumoApplic::HighScoreFile));
    EXPECT_EQ(Table().Record[0].Name(), "Ann");
}

TEST_F(RecordResultTest, TwoGamesFinishingCloseTogetherBothKeepTheirResults)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    // The second game records Bob while the first game's winner, Alice, is
    // still at her winners dialog.
    TLumoApplic second;
    // Lets AnswerDialog accept a winners dialog held by either application.
    Second = &second;
    TWinners* first = nullptr;
    bool secondDone = false;
    // Bob comes first because his dialog is answered first, although Alice's was opened earlier.
    Names = {"Bob", "Alice"};
    HoldAnswer = [&](TWinners* winners) {
        if (!first) {
            first = winners;
            // Started from the event loop, so AnswerDialog has returned by then and the driver can
            // tick on to answer the dialogs of the second game.
            QTimer::singleShot(0, [&] {
                const unsigned char flags[2] = {0, 1};
                second.RecordResult(flags, 2, 500, 600);
                secondDone = true;
            });
        }
        // Alice's dialog is held until the second game has stored its result; Bob's is never held.
        return winners == first && !secondDone;
    };
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 3, 700, 1100);

    EXPECT_TRUE(secondDone);
    EXPECT_EQ(AskedSeats, (std::vector<int>{1, 0})) << "Bob's dialog came and went inside Alice's";
    EXPECT_EQ(HighScoresShown, 2);
    EXPECT_TRUE(Boxes().empty());
    const HighScoreTable after = Table();
    // Both results are in their places. Had Alice's game saved the table as it was when her dialog
    // opened, Bob would be missing.
    const char* const expected[] = {"Lumo", "Alice", "Pellam", "Rokrok", "Bob", "Gavets", "VEX$DARN", "Nobody"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(after.Record[i].Name(), expected[i]) << i;
    // The second application ends with this test body, before the fixture does.
    Second = nullptr;
}

TEST_F(RecordResultTest, TableBehindALinkThatIsNotThePlayersIsReportedBeforeAnyNameIsAsked)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making another user's link needs root";
    // Another user planted the link, say at a file of the player's.
    std::ofstream("profile") << "the player's own file";
    std::filesystem::create_symlink(Dir / "profile", TLumoApplic::HighScoreFile);
    // lchown changes the owner of the link itself, not of the file it leads to. The test runs as
    // root, so any other id makes it a stranger's link.
    ASSERT_EQ(::lchown(TLumoApplic::HighScoreFile, 65534, 65534), 0);
    Names = {"Ann"};
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 3, 100, 5000);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, "text 27\ntext 28");
    EXPECT_TRUE(AskedSeats.empty());
    // An update through the link would have replaced this text with a table.
    EXPECT_EQ(FileBytes("profile"), "the player's own file");
}

TEST_F(RecordResultTest, LinkedTableIsUpdatedAtItsTargetAndStaysALink)
{
    std::filesystem::create_directory("shared");
    ASSERT_TRUE(HighScoreTable::Create("shared/scores.dau"));
    std::filesystem::create_symlink(Dir / "shared" / "scores.dau", TLumoApplic::HighScoreFile);
    Names = {"Ann"};
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 3, 100, 5000);
    // A new file renamed over the link's own name would have replaced the link; the target is
    // therefore read by its own path as well.
    EXPECT_TRUE(std::filesystem::is_symlink(TLumoApplic::HighScoreFile));
    HighScoreTable target;
    ASSERT_TRUE(target.Read("shared/scores.dau"));
    EXPECT_EQ(target.Record[0].Name(), "Ann");
    EXPECT_EQ(HighScoresShown, 1);
}

TEST_F(RecordResultTest, LongGameAndHighScoreAreStoredAsTheMostTheFieldsHold)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    Names = {"Marathon"};
    const unsigned char flags[2] = {0, 1};
    // The time field has one place for the hours, so 12:34:56 is kept as 9:59:59, and the score
    // field has four digits, so 25000 becomes 9999.
    App->RecordResult(flags, 1, 123456, 25000);
    const HighScoreTable after = Table();
    EXPECT_EQ(after.Record[0].Name(), "Marathon");
    EXPECT_EQ(after.Record[0].Time(), 95959);
    EXPECT_EQ(after.Record[0].Score(), 9999);
}

TEST_F(RecordResultTest, ShortFileGetsTheResultAndIsWrittenBackWhole)
{
    ASSERT_TRUE(HighScoreTable::Create(TLumoApplic::HighScoreFile));
    // Leaves 51 bytes: two whole records of 23 and 5 bytes of a third, which must not count as a
    // record.
    std::filesystem::resize_file(TLumoApplic::HighScoreFile, 2 * 23 + 5);

    Names = {"Dee"};
    const unsigned char flags[2] = {1, 0};
    App->RecordResult(flags, 1, 100, 1);   // below both whole records
    // Ten records of 23 bytes: the places behind the new third record are filled up again.
    EXPECT_EQ(std::filesystem::file_size(TLumoApplic::HighScoreFile), 230u);
    const HighScoreTable after = Table();
    EXPECT_EQ(after.Record[1].Name(), "Pellam");
    EXPECT_EQ(after.Record[2].Name(), "Dee");
    EXPECT_EQ(after.Record[3].Name(), "Nobody");
}

}  // namespace
