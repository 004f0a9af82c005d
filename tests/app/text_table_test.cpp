/*
 * Feeds a text table small language files and checks which texts land in which entries. A file is
 * a run of records, each a three-character length followed by that many bytes, the last of which
 * is dropped. Most cases build the bytes with Record, write and load them through LoadBytes, then
 * read entries back by index. The table is reached through static calls and outlives a test, so it
 * is cleared before each one and between cases that share a test.
 */
#include "app/text_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/file_faults.h"

namespace {

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder name, so tests of one run don't find each other's
        // files.
        Dir = std::filesystem::temp_directory_path() /
              ("text_table_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Dir);
        TextTable::Clear();
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    // Writes the bytes as they stand and loads them.
    bool LoadBytes(const std::string& bytes)
    {
        const std::string path = (Dir / "lang.mai").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadFile opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return TextTable::LoadFile(path);
    }

    std::filesystem::path Dir;
};

// Builds one well-formed record. The length counts the final character too, hence the + 1:
// "Quorvane" has 8 bytes and becomes "009Quorvane\n". The text must stay within 998 bytes, since a
// longer one would need a fourth digit.
std::string Record(const std::string& text, const std::string& end = "\n")
{
    char length[8];
    std::snprintf(length, sizeof length, "%03zu", text.size() + 1);
    return length + text + end;
}

TEST_F(TextTableTest, MissingFileIsRefusedAndLeavesEveryEntryEmpty)
{
    EXPECT_FALSE(TextTable::LoadFile((Dir / "none.mai").string()));
    EXPECT_STREQ(TextTable::Text(0), "");
}

TEST_F(TextTableTest, OnlyARegularFileIsReadAsALanguageFile)
{
    // A pipe is never waited on and a link to an endless device never read:
    // each counts as a missing file. A link to a real file is read.
    const std::filesystem::path pipe = Dir / "pipe.mai", zero = Dir / "zero.mai", linked = Dir / "linked.mai";
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", zero);
    ASSERT_TRUE(LoadBytes(Record("Quorvane")));
    std::filesystem::create_symlink(Dir / "lang.mai", linked);
    for (const auto& path : {pipe, zero, Dir})
        EXPECT_FALSE(TextTable::LoadFile(path.string())) << path;
    // The earlier LoadBytes put the same text in entry 0; without clearing, the last check could
    // pass on that leftover.
    TextTable::Clear();
    ASSERT_TRUE(TextTable::LoadFile(linked.string()));
    EXPECT_STREQ(TextTable::Text(0), "Quorvane");
}

TEST_F(TextTableTest, HugeFileIsReadNoFurtherThanTheTableCanTake)
{
    // 40 MB of records: the first 150 fill the table, and no more of the file
    // than 150 records of the longest kind (with CR LF pairs) is read.
    std::string records;
    // 998 letters give the length 999, the largest that three digits hold, so each record takes 3
    // + 999 = 1002 bytes.
    for (int k = 0; k < 40000; ++k)
        records += Record(std::string(998, char('a' + k % 26)));
    std::size_t read = 0;
    {
        testsupport::TFileFaults faults;
        faults.CountReadBytes(read);
        ASSERT_TRUE(LoadBytes(records));
    }
    // 150 records of 1002 bytes, doubled for carriage returns, allow 300600 bytes out of about 40
    // million.
    EXPECT_LE(read, 150u * 1002 * 2);
    EXPECT_EQ(std::string(TextTable::Text(149)), std::string(149, char('a' + 149 % 26)));
}

TEST_F(TextTableTest, RecordsFillEntriesInOrderAndDropTheirFinalCharacter)
{
    ASSERT_TRUE(LoadBytes(Record("Quorvane") + "001\n" + Record("New game")));
    EXPECT_STREQ(TextTable::Text(0), "Quorvane");
    EXPECT_STREQ(TextTable::Text(1), "") << "a record 001 is an empty text";
    EXPECT_STREQ(TextTable::Text(2), "New game") << "the record after an empty one keeps its index";
    EXPECT_STREQ(TextTable::Text(3), "");
}

TEST_F(TextTableTest, RecordBoundariesFollowTheLengthsAndTheEndOfTheData)
{
    struct Case {
        const char* why;
        std::string bytes;
        std::vector<std::string> entries;   // from entry 0; the entry after them is empty
    };
    for (const Case& c : {
             // In the first case the length 4 covers a, b, c and the line feed; were the carriage
             // return counted, the next length would be read one byte early. In the cut-short case
             // 20 bytes are announced and 7 are there, and all 7 stay: no final character is
             // dropped.
             Case{"a carriage return before a line feed counts as nothing", "004abc\r\n004def\r\n", {"abc", "def"}},
             Case{"a lone carriage return is an ordinary character", "004a\rb\n", {"a\rb"}},
             Case{"byte 1A ends the data", Record("one") + "\x1a" + Record("two"), {"one"}},
             Case{"a body cut short by the end of the file keeps what it has", Record("first") + "020partial",
                  {"first", "partial"}},
             Case{"fewer than three characters left end the load", Record("first") + "00", {"first"}},
             Case{"a length with leading blanks is read", "  4abc\n", {"abc"}},
         }) {
        TextTable::Clear();
        ASSERT_TRUE(LoadBytes(c.bytes)) << c.why;
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            EXPECT_EQ(TextTable::Text(static_cast<int>(k)), c.entries[k]) << c.why << ", entry " << k;
        EXPECT_STREQ(TextTable::Text(static_cast<int>(c.entries.size())), "") << c.why;
    }
}

TEST_F(TextTableTest, EmptyFileGivesEmptyEntries)
{
    // An empty file loads successfully, unlike a missing one.
    EXPECT_TRUE(LoadBytes(""));
    for (int k = 0; k < TextTable::Entries; ++k)
        EXPECT_STREQ(TextTable::Text(k), "") << k;
}

TEST_F(TextTableTest, TwoHundredRecordsFillTheHundredAndFiftyEntries)
{
    std::string bytes;
    // The 50 records too many are ignored and the load still succeeds.
    for (int i = 0; i < 200; ++i)
        bytes += Record("t" + std::to_string(i));
    ASSERT_TRUE(LoadBytes(bytes));
    EXPECT_STREQ(TextTable::Text(0), "t0");
    EXPECT_STREQ(TextTable::Text(149), "t149");
    EXPECT_STREQ(TextTable::Text(150), "") << "no entry beyond the table";
}

TEST_F(TextTableTest, LengthThatIsNoNumberZeroOrNegativeStopsTheLoad)
{
    for (const char* bad : {"abc", "000", " -5", "   "}) {
        TextTable::Clear();
        // Each bad length is three characters, so a loader that merely skipped it would meet a
        // valid "005lost" next and store it. Two such records follow, to catch a text landing in
        // either entry 1 or entry 2.
        ASSERT_TRUE(LoadBytes(Record("kept") + bad + Record("lost") + Record("lost")));
        EXPECT_STREQ(TextTable::Text(0), "kept") << bad;
        EXPECT_STREQ(TextTable::Text(1), "") << bad;
        EXPECT_STREQ(TextTable::Text(2), "") << bad << ": nothing lands in a later entry";
    }
}

TEST_F(TextTableTest, OverlongRecordIsCutTo149BytesAndTheNextRecordKeepsItsPlace)
{
    const std::string text(199, 'y');
    // The length 200 is 199 letters plus the line feed. All 200 bytes have to be consumed although
    // only 149 are kept, or the leftover letters would be taken for the next length.
    ASSERT_TRUE(LoadBytes("200" + text + "\n" + Record("next")));
    EXPECT_EQ(std::string(TextTable::Text(0)), std::string(149, 'y'));
    EXPECT_STREQ(TextTable::Text(1), "next");
}

TEST_F(TextTableTest, CutFallsOnACharacterBoundary)
{
    // 148 ASCII bytes and then a three-byte character: byte 149 would split it.
    const std::string text = std::string(148, 'a') + "\xe8\xa8\x80" + "bb";
    // A plain cut at 149 would keep only the first byte of the three-byte character, so the whole
    // character goes and 148 bytes remain.
    ASSERT_TRUE(LoadBytes(Record(text)));
    EXPECT_EQ(std::string(TextTable::Text(0)), std::string(148, 'a'));
}

TEST_F(TextTableTest, LoadReadsTheLanguageFileOfTheCurrentDirectory)
{
    const auto before = std::filesystem::current_path();
    // Load takes only a number and looks in the current directory, which belongs to the whole
    // process. Results are therefore gathered first and checked after the old directory is back,
    // before TearDown deletes this one.
    std::filesystem::current_path(Dir);
    std::ofstream("data002.mai", std::ios::binary) << Record("Nouvelle partie");
    std::ofstream("data001.mai", std::ios::binary) << Record("New game");
    const bool french = TextTable::Load(2);
    // Copied into a string because the next Load refills the table.
    const std::string frenchText = TextTable::Text(0);
    const bool unknown = TextTable::Load(7);
    const std::string unknownText = TextTable::Text(0);
    const bool japanese = TextTable::Load(3);
    std::filesystem::current_path(before);

    EXPECT_TRUE(french);
    EXPECT_EQ(frenchText, "Nouvelle partie");
    EXPECT_TRUE(unknown) << "an unknown language reads the English file";
    EXPECT_EQ(unknownText, "New game");
    EXPECT_FALSE(japanese) << "data003.mai is missing";
}

TEST_F(TextTableTest, IndexOutsideTheTableIsEmpty)
{
    ASSERT_TRUE(LoadBytes(Record("x")));
    EXPECT_STREQ(TextTable::Text(-1), "");
    EXPECT_STREQ(TextTable::Text(150), "");
}

}  // namespace
