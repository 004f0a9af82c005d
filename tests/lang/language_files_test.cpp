#include "app/text_table.h"
#include "tests/lang/text_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int English = 1, French = 2, Japanese = 3;

// Every index that some window, menu or message of the game shows. The others
// (100-103, 117-120, 125) only hold their places.
std::vector<int> UsedIndices()
{
    std::vector<int> used;
    auto range = [&used](int from, int to) {
        for (int k = from; k <= to; ++k)
            used.push_back(k);
    };
    range(0, 99);
    range(104, 116);
    range(121, 124);
    range(126, 149);
    return used;
}

std::string LanguageName(int language)
{
    return language == English ? "English" : language == French ? "French" : "Japanese";
}

bool LoadLanguage(int language)
{
    return TextTable::LoadFile(GameDir() + "/" + TextTable::FileName(language));
}

std::string T(int k) { return TextTable::Text(k); }

class LanguageFile : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        TextTable::Clear();
        ASSERT_TRUE(LoadLanguage(GetParam())) << TextTable::FileName(GetParam()) << " is missing from " << GameDir();
    }
};

// Written back from the loaded table, the file must come out byte for byte:
// so it holds exactly 150 records, none was cut to fit its entry, and each
// ends with a line break.
TEST_P(LanguageFile, HoldsExactlyOneWholeRecordPerEntry)
{
    std::string rebuilt;
    for (int k = 0; k < TextTable::Entries; ++k) {
        char length[8];
        std::snprintf(length, sizeof length, "%03zu", T(k).size() + 1);
        rebuilt += length + T(k) + "\n";
    }
    EXPECT_EQ(ReadFile(GameDir() + "/" + TextTable::FileName(GetParam())), rebuilt);
}

TEST_P(LanguageFile, EveryEntryIsValidUtf8UnderTheEntrySize)
{
    for (int k = 0; k < TextTable::Entries; ++k) {
        EXPECT_TRUE(IsValidUtf8(T(k))) << "text " << k;
        EXPECT_LT(T(k).size(), static_cast<std::size_t>(TextTable::EntrySize)) << "text " << k;
    }
}

TEST_P(LanguageFile, EveryShownEntryHasAText)
{
    for (int k : UsedIndices())
        EXPECT_FALSE(T(k).empty()) << "text " << k;
}

// Alt and a letter opens a menu or an item; two items of one menu with the same
// letter would leave one of them out of reach.
TEST_P(LanguageFile, EachMenuHasOneDistinctAccessKeyPerItem)
{
    const std::vector<std::vector<int>> menus = {{13, 14}, {2, 3, 4, 5, 6, 7, 129, 130, 131}, {8, 9, 12, 11}};
    for (const auto& menu : menus) {
        std::set<char> keys;
        for (int k : menu) {
            const char key = AccessKey(T(k));
            EXPECT_NE(key, 0) << "text " << k << " needs exactly one access key: " << T(k);
            EXPECT_TRUE(keys.insert(key).second) << "text " << k << " repeats access key " << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFile, ::testing::Values(English, French, Japanese),
                         [](const auto& info) { return LanguageName(info.param); });

}  // namespace
