/*
 * Tests the dialog that announces a winner and asks for a name. Open passes level, time, score and
 * seat to the dialog, which builds its sentence from numbered texts; T fetches the same texts for
 * comparison. The name tests type into the edit field and leave by OK, Enter or Escape, then read
 * Name from the dialog object, which outlives its window.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/winners.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// Types text into the widget one character at a time, as a keyboard with
// those characters would.
void Type(QWidget* widget, const char* utf8)
{
    for (const QChar c : QString::fromUtf8(utf8)) {
        // The key code is unknown on purpose: the edit field takes the character from the event's
        // text, so accented and Japanese characters need no key of their own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

class WinnersTest : public DialogFixture {
protected:
    TWinners& Open(int level, int time, int score, int seat)
    {
        Dialog = std::make_unique<TWinners>(&App, level, time, score, seat, Frame, IDD_WINNERS);
        EXPECT_TRUE(Dialog->Create());
        Pump();
        return *Dialog;
    }
    std::string Sentence() const { return Dialog->Sentence->GetWindowTextString(); }
    static std::string T(int k) { return TextTable::Text(k); }

    std::unique_ptr<TWinners> Dialog;
};

TEST_F(WinnersTest, SentenceForSeatThreeHasPluralsInEnglishAndNoneInJapanese)
{
    // The time 845 means 0 h 08 min 45 s. The seat counts from 0 and selects the winner's text
    // from 50 on, so seat 2 uses text 52.
    Open(3, 845, 1150, 2);
    EXPECT_EQ(Sentence(), T(52) + T(54) + "1150" + T(55) + " 0" + T(56) + " 8" + T(57) + "s" + " 45" + T(58) + "s" +
                              T(59) + "3!");
    EXPECT_EQ(Sentence(), "Gold wins with a score of 1150 in 0 hr 8 mins 45 secs at level 3!");
    EXPECT_EQ(Dialog->Heading->GetWindowTextString(), T(86) + "\n" + T(87) + "\n" + T(88));

    UseLanguage(3);
    Open(3, 845, 1150, 2);
    // The same result without any plural s, since Japanese does not mark one.
    EXPECT_EQ(Sentence(), T(52) + T(54) + "1150" + T(55) + " 0" + T(56) + " 8" + T(57) + " 45" + T(58) + T(59) + "3!");
}

TEST_F(WinnersTest, AUnitTakesThePluralOnlyAboveOne)
{
    UseLanguage(2);
    // 10002 is 1 h 00 min 02 s, which covers the edge in one sentence: 1 and 0 stay singular, and
    // 2 takes the s.
    Open(1, 10002, 7, 0);
    EXPECT_EQ(Sentence(), T(50) + T(54) + "7" + T(55) + " 1" + T(56) + " 0" + T(57) + " 2" + T(58) + "s" + T(59) + "1!");
}

TEST_F(WinnersTest, OkTakesTheNameTypedAtMostTenBytesAndWholeCharacters)
{
    struct Case { const char* typed; const char* name; };
    // The limit counts UTF-8 bytes but keeps characters whole. Five é of two bytes fill it
    // exactly; three 金 of three bytes make 9, and a fourth would need 12, so it is left out.
    for (const Case& c : {Case{"Rokrokrokrok", "Rokrokrokr"}, {"Anaïs", "Anaïs"}, {"ééééééé", "ééééé"},
                          {"金金金金", "金金金"}}) {
        Open(2, 100, 10, 0);
        Type(Dialog->NameEdit->GetWidget(), c.typed);
        Click(*Dialog->ChildWithId(IDOK));
        EXPECT_FALSE(Dialog->IsWindow()) << c.typed;
        EXPECT_STREQ(Dialog->Name, c.name) << c.typed;
    }
}

TEST_F(WinnersTest, EnterTakesTheNameAndEscapeLeavesItEmpty)
{
    for (bool enter : {true, false}) {
        TWinners d(&App, 2, 100, 10, 1, Frame, IDD_WINNERS);
        RunModal(d, [&] {
            Type(d.NameEdit->GetWidget(), "Ada");
            PressKey(*d.NameEdit, enter ? XKey::Return : XKey::Escape);
        });
        // The name was typed in both passes, so an empty Name after Escape shows that the text is
        // taken over only on acceptance.
        EXPECT_STREQ(d.Name, enter ? "Ada" : "") << enter;
    }
}

TEST_F(WinnersTest, LongEntriesAreJoinedInFull)
{
    UseLongTexts(149);
    Open(3, 845, 1150, 2);
    EXPECT_EQ(Dialog->Heading->GetWindowTextString().size(), 3u * 149 + 2);
    // Seven texts of 149 plus the 15 characters of numbers, spaces, plurals and end mark: 1058 in
    // all.
    EXPECT_EQ(Sentence().size(), 7u * 149 + std::string("1150 0 8s 45s3!").size());
}

}  // namespace
