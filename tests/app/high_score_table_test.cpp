/*
 * Checks a table of ten high scores at three levels: the 23-byte text record, ranking and
 * insertion in memory, and the file that keeps the table. Expected records are spelled out byte by
 * byte, so a changed layout fails here even when writing and reading still agree with each other.
 * Place turns a result into an index, or -1 when it ranks below all ten, and Insert takes such an
 * index. The file tests work in a folder named after the running test and expect a table to be
 * either replaced whole or left exactly as it was.
 */
#include "app/high_score_table.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>

#include "tests/support/file_faults.h"

namespace {

// The length is passed because a record has NULs inside it; built from the pointer alone, the
// string would end at the first one.
std::string Bytes(const HighScoreRecord& record)
{
    return std::string(record.Bytes, HighScoreRecord::Size);
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HighScoreRecordTest, DefaultTableIsStoredByteForByte)
{
    const HighScoreTable table = HighScoreTable::Default();
    using namespace std::string_literals;
    // Ten bytes of name, two of level, six of time and five of score make 23. The s suffix keeps
    // the NULs. Each field is a literal of its own because "\0" directly followed by a digit would
    // be read as one longer octal escape.
    EXPECT_EQ(Bytes(table.Record[0]), "Lumo\0\0\0\0\0\0"s "3\0"s "0 845\0"s "1150\0"s);
    EXPECT_EQ(Bytes(table.Record[2]), "Rokrok\0\0\0\0"s "3\0"s "01215\0"s " 750\0"s);
    EXPECT_EQ(Bytes(table.Record[4]), "VEX$DARN\0\0"s "1\0"s "0 225\0"s " 250\0"s);
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(Bytes(table.Record[i]), "Nobody\0\0\0\0"s "0\0"s "0 0 0\0"s "   0\0"s) << i;
}

TEST(HighScoreRecordTest, ValuesReadBackAsTheRankingSeesThem)
{
    const HighScoreRecord record = HighScoreRecord::Make("Pellam", 3, 10205, 42);
    EXPECT_EQ(record.Name(), "Pellam");
    EXPECT_EQ(record.Level(), 3);
    EXPECT_EQ(record.Time(), 10205) << "1 h 2 min 5 s, stored as \"1 2 5\"";
    EXPECT_EQ(record.Score(), 42);
}

TEST(HighScoreRecordTest, TenCharacterNameHasNoTerminatorAndReadsBackWhole)
{
    const HighScoreRecord record = HighScoreRecord::Make("Abcdefghij", 2, 845, 100);
    // The level digit follows the tenth letter directly, so a reader of the name has to stop at
    // ten bytes and not look for a NUL.
    EXPECT_EQ(std::string(record.Bytes, 11), "Abcdefghij2");
    EXPECT_EQ(record.Name(), "Abcdefghij");
}

TEST(HighScoreRecordTest, LongNameIsCutOnACharacterBoundary)
{
    // The ë takes bytes 9 and 10: a cut at 10 bytes would split it.
    const HighScoreRecord record = HighScoreRecord::Make("Maximiliaë", 1, 0, 0);
    EXPECT_EQ(record.Name(), "Maximilia");
}

TEST(HighScoreRecordTest, TimeAndScoreBeyondTheFieldsAreStoredAsTheLargestThatFit)
{
    const HighScoreRecord record = HighScoreRecord::Make("Long", 3, 123456, 12345);
    using namespace std::string_literals;
    // Offset 12 is where the time starts, after 10 bytes of name and 2 of level; 11 bytes cover
    // time and score. The hour has one digit, so 12 h 34 min 56 s becomes 9 h 59 min 59 s, and
    // 12345 becomes 9999.
    EXPECT_EQ(std::string(record.Bytes + 12, 11), "95959\0"s "9999\0"s);
    EXPECT_EQ(record.Time(), 95959);
    EXPECT_EQ(record.Score(), 9999);
}

struct Ranking { int score, level, timeCode, place; const char* why; };

TEST(HighScoreTableTest, ResultTakesThePlaceOfTheFirstRecordItGoesBefore)
{
    const HighScoreTable table = HighScoreTable::Default();
    // Higher score wins, then higher level, then shorter time, and a full tie goes in front. So
    // 1000 points at level 2 fall behind the 1000 at level 3 in record 1 despite the shorter time,
    // but stay ahead of the 750 in record 2: place 2.
    for (auto c : {Ranking{1150, 3, 845, 0, "a full tie goes before the old record"},
                   Ranking{1000, 3, 700, 2, "same score and level, longer game: behind"},
                   Ranking{1000, 3, 635, 1, "same score, level and time: before"},
                   Ranking{1000, 2, 100, 2, "same score, lower level: behind"},
                   Ranking{0, 1, 5000, 5, "before the first Nobody, whose level is 0"},
                   Ranking{251, 1, 9000, 4, "a higher score goes first whatever the rest"},
                   Ranking{0, 0, 1, -1, "below all ten: no place"}})
        EXPECT_EQ(table.Place(c.score, c.level, c.timeCode), c.place) << c.why;
}

TEST(HighScoreTableTest, InsertMovesTheRecordsBelowDownAndDropsTheLast)
{
    HighScoreTable table = HighScoreTable::Default();
    const HighScoreTable before = table;
    table.Insert(1, HighScoreRecord::Make("New", 3, 100, 1100));
    EXPECT_EQ(Bytes(table.Record[0]), Bytes(before.Record[0]));
    EXPECT_EQ(table.Record[1].Name(), "New");
    // From index 2 on, each record is the one that stood a place higher before; the old record 9
    // is gone.
    for (int j = 2; j < 10; ++j)
        EXPECT_EQ(Bytes(table.Record[j]), Bytes(before.Record[j - 1])) << j;
}

TEST(HighScoreTableTest, PlacementAtNineReplacesOnlyTheLastRecord)
{
    HighScoreTable table = HighScoreTable::Default();
    const HighScoreTable before = table;
    table.Insert(9, HighScoreRecord::Make("Last", 1, 100, 0));
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(Bytes(table.Record[j]), Bytes(before.Record[j])) << j;
    EXPECT_EQ(table.Record[9].Name(), "Last");
}

class HighScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = std::filesystem::temp_directory_path() /
              ("high_score_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown may have left files here, which would upset the checks
        // that count the folder's entries.
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        File = (Dir / "data001.dau").string();
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    HighScoreTable ReadBack() const
    {
        HighScoreTable table;
        table.Read(File.c_str());
        return table;
    }

    std::filesystem::path Dir;
    std::string File;
};

TEST_F(HighScoreFileTest, CreatedFileHoldsTheDefaultTableIn230Bytes)
{
    ASSERT_TRUE(HighScoreTable::Create(File.c_str()));
    EXPECT_EQ(std::filesystem::file_size(File), 230u);
    const HighScoreTable table = ReadBack();
    EXPECT_EQ(table.Count, 10);
    EXPECT_EQ(table.Record[1].Name(), "Pellam");
    // The one entry counted is the table itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 1) << "no temporary file is left";
}

TEST_F(HighScoreFileTest, ShortFileRanksItsMissingRecordsBelowAnyResultAndIsWrittenBackWhole)
{
    ASSERT_TRUE(HighScoreTable::Create(File.c_str()));
    const std::string whole = FileBytes(File);
    // Three whole records and half of the fourth.
    std::ofstream(File, std::ios::binary | std::ios::trunc) << whole.substr(0, 3 * 23 + 11);

    HighScoreTable table = ReadBack();
    // The file has 3 * 23 + 11 = 80 bytes; the 11 bytes of the cut record do not count.
    EXPECT_EQ(table.Count, 3);
    // In a full table this result would lose even to a Nobody record, whose time is 0. Here it
    // still gets place 3, so a missing record ranks below a Nobody.
    EXPECT_EQ(table.Place(0, 0, 99999), 3) << "the first missing record ranks below the result";

    table.Insert(3, HighScoreRecord::Make("Late", 1, 59, 1));
    ASSERT_TRUE(table.Write(File.c_str()));
    const std::string written = FileBytes(File);
    ASSERT_EQ(written.size(), 230u);
    EXPECT_EQ(written.substr(0, 69), whole.substr(0, 69));
    const HighScoreTable after = ReadBack();
    EXPECT_EQ(after.Record[3].Name(), "Late");
    for (int j = 4; j < 10; ++j)
        EXPECT_EQ(after.Record[j].Name(), "Nobody") << j;
}

TEST_F(HighScoreFileTest, FailedWriteLeavesTheOldTableIntact)
{
    ASSERT_TRUE(HighScoreTable::Create(File.c_str()));
    const std::string old = FileBytes(File);
    HighScoreTable table = HighScoreTable::Default();
    table.Insert(0, HighScoreRecord::Make("Lost", 3, 1, 9000));

    // A full disk: the file may grow to 100 bytes only.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with EFBIG instead. The limit of 100 lies below the 230 bytes of a
    // table. Only the soft limit is lowered, so it can be raised again.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = table.Write(File.c_str());
    // Limit and signal handling belong to the whole process, so both are put back before any check
    // runs. The limit goes first, so that no write can meet it with the default signal action in
    // force.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(FileBytes(File), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), {}), 1) << "no temporary file is left";
}

TEST_F(HighScoreFileTest, WriteThatCannotCreateItsTemporaryFileFailsAndKeepsTheTable)
{
    ASSERT_TRUE(HighScoreTable::Create(File.c_str()));
    const std::string old = FileBytes(File);
    testsupport::TFileFaults faults;
    faults.FailCreate(".data001.dau.", EACCES);  // a folder the game may not write in
    EXPECT_FALSE(HighScoreTable::Default().Write(File.c_str()));
    EXPECT_EQ(FileBytes(File), old);
}

TEST_F(HighScoreFileTest, CreateNeverReplacesWhatIsThereWhateverItIs)
{
    // A played table, a link whose target is away (an unmounted disk), a folder.
    HighScoreTable played = HighScoreTable::Default();
    played.Insert(0, HighScoreRecord::Make("Mine", 3, 100, 9000));
    ASSERT_TRUE(played.Write(File.c_str()));
    const std::string before = FileBytes(File);
    const std::string dangling = (Dir / "linked.dau").string(), folder = (Dir / "folder.dau").string();
    // exists() follows a link and reports false for this one, so the name looks free although
    // something is there. The checks below make sure that the link stays and that nothing appears
    // at its target.
    std::filesystem::create_symlink(Dir / "away" / "data001.dau", dangling);
    std::filesystem::create_directory(folder);
    for (const std::string& name : {File, dangling, folder})
        EXPECT_FALSE(HighScoreTable::Create(name.c_str())) << name;
    EXPECT_EQ(FileBytes(File), before);
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_FALSE(std::filesystem::exists(Dir / "away"));
}

}  // namespace
