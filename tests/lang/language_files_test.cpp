#include "app/text_table.h"
#include "tests/lang/text_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int English = 1, French = 2, Japanese = 3;

// Every index that some window, menu or message of the game shows. The others
// (10, 30-47, 100-103, 117-120, 125, 129-149) only hold their places.
std::vector<int> UsedIndices()
{
    std::vector<int> used;
    auto range = [&used](int from, int to) {
        for (int k = from; k <= to; ++k)
            used.push_back(k);
    };
    range(0, 9);
    range(11, 29);
    range(48, 99);
    range(104, 116);
    range(121, 124);
    range(126, 128);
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

// The winners dialog's result sentence, joined in the dialog's order: seat,
// score, hours, minutes, seconds, level; a unit above 1 takes an "s" except
// in Japanese.
std::string WinnersSentence(int language, int seat, int score, int time, int level)
{
    const int hours = time / 10000, minutes = time % 10000 / 100, seconds = time % 100;
    auto number = [](const char* format, int value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, format, value);
        return std::string(buffer);
    };
    auto plural = [language](int count) { return count > 1 && language != Japanese ? "s" : ""; };
    return T(50 + seat) + T(54) + number("%d", score) + T(55) + number(" %d", hours) + T(56) + plural(hours) +
           number(" %d", minutes) + T(57) + plural(minutes) + number(" %d", seconds) + T(58) + plural(seconds) +
           T(59) + number("%d!", level);
}

// The player keys dialog's capture prompt for key row s and key j.
std::string CapturePrompt(int language, int row, int key)
{
    const std::string number = std::to_string(row);
    if (language == Japanese)
        return T(19) + number + T(20 + key) + T(25);
    return T(19) + number + T(20) + T(21 + key);
}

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
    const std::vector<std::vector<int>> menus = {{13, 14}, {2, 3, 4, 5, 6, 7}, {8, 9, 12, 11}};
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

struct Sentence {
    int language, seat, score, time, level;
    const char* expected;
};

TEST(CompositeTexts, WinnersSentenceReadsNaturallyInEachLanguage)
{
    const Sentence cases[] = {
        {English, 2, 1150, 845, 3, "Gold wins with a score of 1150 in 0 hr 8 mins 45 secs at level 3!"},
        {English, 0, 1, 10000, 1, "Green wins with a score of 1 in 1 hr 0 min 0 sec at level 1!"},
        {English, 3, 9999, 95959, 2, "Silver wins with a score of 9999 in 9 hrs 59 mins 59 secs at level 2!"},
        {French, 2, 1150, 845, 3,
         "Le joueur doré gagne avec un score de 1150 en 0 heure 8 minutes 45 secondes au niveau 3!"},
        {French, 0, 1, 10000, 1, "Le joueur vert gagne avec un score de 1 en 1 heure 0 minute 0 seconde au niveau 1!"},
        {French, 3, 9999, 95959, 2,
         "Le joueur argenté gagne avec un score de 9999 en 9 heures 59 minutes 59 secondes au niveau 2!"},
        {Japanese, 2, 1150, 845, 3, "金のプレイヤーが1150点を獲得！　タイム 0時間 8分 45秒、レベル3!"},
        {Japanese, 0, 1, 10000, 1, "緑のプレイヤーが1点を獲得！　タイム 1時間 0分 0秒、レベル1!"},
        {Japanese, 3, 9999, 95959, 2, "銀のプレイヤーが9999点を獲得！　タイム 9時間 59分 59秒、レベル2!"},
    };
    for (const Sentence& c : cases) {
        ASSERT_TRUE(LoadLanguage(c.language));
        const std::string sentence = WinnersSentence(c.language, c.seat, c.score, c.time, c.level);
        EXPECT_EQ(sentence, c.expected) << "language " << c.language;
        // The dialog builds the sentence in 100 bytes; the last case is the longest one.
        EXPECT_LE(sentence.size(), 99u) << sentence;
    }
}

TEST(CompositeTexts, WinnersHeadingIsThreeLinesWithinItsBuffer)
{
    const std::pair<int, const char*> cases[] = {
        {English, "Congratulations!\nYour result enters the high scores.\nPlease type your name:"},
        {French, "Félicitations\u202f!\nVotre résultat entre dans les meilleurs scores.\nEntrez votre nom\u00a0:"},
        {Japanese, "おめでとうございます！\nハイスコアに入りました。\n名前を入力してください。"},
    };
    for (const auto& [language, expected] : cases) {
        ASSERT_TRUE(LoadLanguage(language));
        const std::string heading = T(86) + "\n" + T(87) + "\n" + T(88);
        EXPECT_EQ(heading, expected);
        EXPECT_LE(heading.size(), 199u);
    }
}

struct Prompt {
    int language, row, key;
    const char* expected;
};

TEST(CompositeTexts, KeyCapturePromptNamesThePlayerAndTheKey)
{
    const Prompt cases[] = {
        {English, 1, 0, "Player 1\npress the\nkey for\nUp"},
        {English, 4, 4, "Player 4\npress the\nkey for\nChoose"},
        {French, 1, 0, "Joueur 1\ntapez la\ntouche\nHaut"},
        {French, 3, 3, "Joueur 3\ntapez la\ntouche\nGauche"},
        {Japanese, 1, 0, "【1P】\n上キーを\n押して\nください"},
        {Japanese, 4, 4, "【4P】\n決定キーを\n押して\nください"},
    };
    for (const Prompt& c : cases) {
        ASSERT_TRUE(LoadLanguage(c.language));
        EXPECT_EQ(CapturePrompt(c.language, c.row, c.key), c.expected);
    }
}

// The capture box is four lines high: every prompt and the missing-key notice
// must fit without scrolling.
TEST(CompositeTexts, EveryCaptureBoxTextFitsFourLines)
{
    for (int language : {English, French, Japanese}) {
        ASSERT_TRUE(LoadLanguage(language));
        auto lines = [](const std::string& text) { return 1 + std::count(text.begin(), text.end(), '\n'); };
        for (int row = 1; row <= 4; ++row)
            for (int key = 0; key < 5; ++key)
                EXPECT_LE(lines(CapturePrompt(language, row, key)), 4) << language << " " << row << " " << key;
        EXPECT_LE(lines(T(26)), 4) << language;
    }
}

TEST(CompositeTexts, OptionsLanguageLineNamesEachLanguage)
{
    const std::pair<int, std::vector<const char*>> cases[] = {
        {English, {"Language: English", "Language: French", "Language: Japanese"}},
        {French, {"Langue\u00a0: anglais", "Langue\u00a0: français", "Langue\u00a0: japonais"}},
        {Japanese, {"言語：英語", "言語：フランス語", "言語：日本語"}},
    };
    const int names[] = {123, 124, 126};
    for (const auto& [language, expected] : cases) {
        ASSERT_TRUE(LoadLanguage(language));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(T(122) + T(names[i]), expected[i]);
    }
}

TEST(CompositeTexts, AboutBoxVersionLineJoinsWithABlank)
{
    const std::pair<int, const char*> cases[] = {
        {English, "Version 1.0, a Zeltrimo game"},
        {French, "Version 1.0, un jeu Zeltrimo"},
        {Japanese, "Zeltrimo のゲーム バージョン 1.0"},
    };
    for (const auto& [language, expected] : cases) {
        ASSERT_TRUE(LoadLanguage(language));
        EXPECT_EQ(T(92) + " " + T(93), expected);
    }
}

}  // namespace
