// The joined texts of the dialogs, built by the dialogs themselves from the
// shipped language files, read back from their controls and compared with the
// sentences a player should see.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/about_lumo.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/options.h"
#include "dialogs/player_key.h"
#include "dialogs/winners.h"
#include "platform/decorated_frame.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// These numbers are what UseLanguage and SavedLanguage take; they start at 1, so a list with one
// entry per language is indexed with the number less one.
constexpr int English = 1, French = 2, Japanese = 3;

// Opens the real dialogs on the fixture's App and Frame and reads the finished text from the
// control, so joining, word order and plural choice are tested together.
class CompositeTexts : public DialogFixture {
protected:
    // Passes the extra arguments after &App and creates the dialog without running it modally, so
    // the test goes on at once. The caller owns the result, and the controls can be read only
    // while it lives.
    template <class Dialog, class... Args>
    std::unique_ptr<Dialog> Open(Args... args)
    {
        auto dialog = std::make_unique<Dialog>(&App, args...);
        EXPECT_TRUE(dialog->Create());
        Pump();
        return dialog;
    }

    // The parameters follow the order of the sentence, but the constructor takes level, time,
    // score and seat. All four are int, so swapping two of them would still compile.
    std::string WinnersSentence(int seat, int score, int time, int level)
    {
        auto dialog = Open<TWinners>(level, time, score, seat, Frame, IDD_WINNERS);
        return dialog->Sentence->GetWindowTextString();
    }

    // The prompt is read after StartCapture, which is given the row counted from 1 and the key
    // counted from 0: row 4 with key 4 is player 4's "Choose".
    std::string CapturePrompt(int row, int key)
    {
        auto dialog = Open<TPlayerKey>(Frame, IDD_PLAYERKEY);
        dialog->StartCapture(row, key);
        return dialog->CaptureBox->GetWindowTextString();
    }
};

// The time is packed as decimal digits, hours then two each for minutes and seconds: 845 is
// 0:08:45 and 95959 is 9:59:59.
struct Sentence {
    int language, seat, score, time, level;
    const char* expected;
};

TEST_F(CompositeTexts, WinnersSentenceReadsNaturallyInEachLanguage)
{
    // The times cover zero, one and many of a unit. English and French both expect the singular
    // after 0 ("0 min", "0 heure") and the plural from 2 on.
    const Sentence cases[] = {
        {English, 2, 1150, 845, 3, "Gold wins with a score of 1150 in 0 hr 8 mins 45 secs at level 3!"},
        {English, 0, 1, 10000, 1, "Green wins with a score of 1 in 1 hr 0 min 0 sec at level 1!"},
        {English, 3, 9999, 95959, 2, "Silver wins with a score of 9999 in 9 hrs 59 mins 59 secs at level 2!"},
        {French, 2, 1150, 845, 3,
         "Le joueur doré gagne avec un score de 1150 en 0 heure 8 minutes 45 secondes au niveau 3!"},
        {French, 0, 1, 10000, 1, "Le joueur vert gagne avec un score de 1 en 1 heure 0 minute 0 seconde au niveau 1!"},
        {French, 3, 9999, 95959, 2,
         "Le joueur argenté gagne avec un score de 9999 en 9 heures 59 minutes 59 secondes au niveau 2!"},
        {Japanese, 2, 1150, 845, 3, "金のプレイヤーが1150点を獲得！\nタイム 0時間 8分 45秒、レベル3!"},
        {Japanese, 0, 1, 10000, 1, "緑のプレイヤーが1点を獲得！\nタイム 1時間 0分 0秒、レベル1!"},
        {Japanese, 3, 9999, 95959, 2, "銀のプレイヤーが9999点を獲得！\nタイム 9時間 59分 59秒、レベル2!"},
    };
    for (const Sentence& c : cases) {
        // The language is set before the dialog opens, because the dialog builds its texts from
        // the table then in use.
        UseLanguage(c.language);
        const std::string sentence = WinnersSentence(c.seat, c.score, c.time, c.level);
        EXPECT_EQ(sentence, c.expected) << "language " << c.language;
        // The sentence was laid out for 100 bytes; the last case of each
        // language is its longest one.
        EXPECT_LE(sentence.size(), 99u) << sentence;
    }
}

TEST_F(CompositeTexts, WinnersHeadingIsThreeLinesWithinItsBuffer)
{
    // The French spaces before "!" and ":" are no-break ones, written as escapes because they look
    // like plain blanks in an editor but compare as different bytes.
    const std::pair<int, const char*> cases[] = {
        {English, "Congratulations!\nYour result enters the high scores.\nPlease type your name:"},
        {French, "Félicitations\u202f!\nVotre résultat entre dans les meilleurs scores.\nEntrez votre nom\u00a0:"},
        {Japanese, "おめでとうございます！\nハイスコアに入りました。\n名前を入力してください。"},
    };
    for (const auto& [language, expected] : cases) {
        UseLanguage(language);
        auto dialog = Open<TWinners>(1, 100, 10, 0, Frame, IDD_WINNERS);
        const std::string heading = dialog->Heading->GetWindowTextString();
        EXPECT_EQ(heading, expected);
        // This too is a count of bytes without the terminating null: 199 and the null make 200.
        EXPECT_LE(heading.size(), 199u);
    }
}

struct Prompt {
    int language, row, key;
    const char* expected;
};

TEST_F(CompositeTexts, KeyCapturePromptNamesThePlayerAndTheKey)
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
        UseLanguage(c.language);
        EXPECT_EQ(CapturePrompt(c.row, c.key), c.expected);
    }
}

// The capture box is four lines high: every prompt and the missing-key notice
// must fit without scrolling.
TEST_F(CompositeTexts, EveryCaptureBoxTextFitsFourLines)
{
    // Counts line breaks and adds one, so three breaks make four lines. A break at the very end
    // would count as a further, empty line.
    auto lines = [](const std::string& text) { return 1 + std::count(text.begin(), text.end(), '\n'); };
    for (int language : {English, French, Japanese}) {
        UseLanguage(language);
        for (int row = 1; row <= 4; ++row)
            for (int key = 0; key < 5; ++key)
                EXPECT_LE(lines(CapturePrompt(row, key)), 4) << language << " " << row << " " << key;
        // The notice is taken straight from the table, as UseLanguage left it, without opening a
        // dialog.
        EXPECT_LE(lines(TextTable::Text(TXT_KEYS_MISSING)), 4) << language;
    }
}

TEST_F(CompositeTexts, OptionsLanguageLineNamesEachLanguage)
{
    // Each row holds the names of all three languages as written in the row's own language, since
    // the language shown and the language chosen vary independently.
    const std::pair<int, std::vector<const char*>> cases[] = {
        {English, {"Language: English", "Language: French", "Language: Japanese"}},
        {French, {"Langue\u00a0: anglais", "Langue\u00a0: français", "Langue\u00a0: japonais"}},
        {Japanese, {"言語：英語", "言語：フランス語", "言語：日本語"}},
    };
    for (const auto& [language, expected] : cases) {
        UseLanguage(language);
        for (int chosen = 1; chosen <= 3; ++chosen) {
            // Set before the dialog opens, which then shows this choice; expected is indexed from
            // 0, hence chosen - 1.
            App.SavedLanguage = chosen;
            auto dialog = Open<TOptions>(Frame, IDD_OPTIONS);
            EXPECT_EQ(dialog->LanguageLine->GetWindowTextString(), expected[chosen - 1]);
        }
    }
}

TEST_F(CompositeTexts, AboutBoxFirstBlockEndsWithTheVersionLine)
{
    const std::pair<int, const char*> cases[] = {
        {English, "Version 1.0, a Zeltrimo game"},
        {French, "Version 1.0, un jeu Zeltrimo"},
        {Japanese, "Zeltrimo のゲーム バージョン 1.0"},
    };
    for (const auto& [language, expected] : cases) {
        UseLanguage(language);
        auto dialog = Open<TAboutLumo>(Frame, IDD_ABOUTLUMO);
        const std::string block = dialog->Blocks[0]->GetWindowTextString();
        // Keeps what follows the last line break. With no break at all, rfind gives npos, adding 1
        // wraps to 0, and the whole block is compared.
        EXPECT_EQ(block.substr(block.rfind('\n') + 1), expected);
    }
}

}  // namespace
