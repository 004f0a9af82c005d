/*
 * Tests the dialog in which players assign their five keys, from the names shown for key codes to
 * the capture of new keys and the final write. A click on a row button or key field starts a
 * capture, and Press then sends keys to the capture box, which puts them into the dialog's own
 * table. Only a successful confirm copies that table to the zone's PlayerKeys, so the tests
 * compare the two. SelRow and SelKey tell whether a capture is under way.
 */
#include <QTest>

#include <string>

#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/player_key.h"
#include "screen/work_zone.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// Opens the dialog over the fixture's key table and reads its fields. Press sends keys to the
// capture box whether it is visible or not, which lets a test check that late keys are ignored.
class PlayerKeyTest : public DialogFixture {
protected:
    TPlayerKey& Open()
    {
        Dialog = std::make_unique<TPlayerKey>(&App, Frame, IDD_PLAYERKEY);
        EXPECT_TRUE(Dialog->Create());
        Pump();
        return *Dialog;
    }

    // Rows count from 1, as the player sees them, but keys from 0: Field(3, 2) is the third row's
    // south key, KeyFields[2][2].
    std::string Field(int row, int key) const { return Dialog->KeyFields[row - 1][key]->GetWindowTextString(); }
    bool BoxShown() const { return Dialog->CaptureBox->IsWindowVisible(); }
    void Press(unsigned xKeycode) { PressKey(*Dialog->CaptureBox, xKeycode); }

    std::unique_ptr<TPlayerKey> Dialog;
};

TEST_F(PlayerKeyTest, KeyNamesFollowTheTableAndTheWesternCodePage)
{
    // Named keys come from a table, and function keys count up from 112, so 128 is F17. Other
    // codes above that range read as Western code page characters, such as 146 for the curly
    // apostrophe. The code -1 marks an undefined key and has an empty name.
    struct Case { int code; const char* name; };
    for (const Case& c : {Case{1, "LBut"}, {3, "Cancl"}, {9, "Tab"}, {13, "Ret"}, {27, "Esc"}, {32, "Spc"},
                          {47, "Help"}, {48, "0"}, {57, "9"}, {65, "A"}, {90, "Z"}, {96, "Num0"}, {105, "Num9"},
                          {106, "*"}, {108, "Sep"}, {111, "/"}, {112, "F1"}, {135, "F24"}, {144, "NLck"},
                          {145, "Scrl"}, {146, "’"}, {159, "Ÿ"}, {128, "F17"}, {186, "º"}, {187, "»"}, {192, "À"}, {222, "Þ"}, {-1, ""}})
        EXPECT_EQ(TPlayerKey::KeyName(c.code), c.name) << c.code;
}

TEST_F(PlayerKeyTest, OpensWithTheKeysInUse)
{
    Open();
    const char* row1[] = {"Z", "D", "X", "Q", "S"};
    const char* row3[] = {"P", "À", "»", "L", "M"};
    // The keypad codes start at 96, so Num8 is 104. The order 8, 6, 2, 4, 5 follows the directions
    // clockwise from north, with the choose key last.
    const char* row4[] = {"Num8", "Num6", "Num2", "Num4", "Num5"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Field(1, j), row1[j]);
        EXPECT_EQ(Field(3, j), row3[j]);
        EXPECT_EQ(Field(4, j), row4[j]);
    }
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Dialog->Help->GetWindowTextString(), std::string(TextTable::Text(TXT_KEYS_HELP)) + "\n" + TextTable::Text(TXT_KEYS_HELP + 1) +
                                                       "\n" + TextTable::Text(TXT_KEYS_HELP + 2) + "\n" + TextTable::Text(TXT_KEYS_HELP + 3));
}

TEST_F(PlayerKeyTest, RowButtonCatchesFiveKeysInOrderTabEnterAndEscapeIncluded)
{
    Open();
    Click(*Dialog->RowButtons[1]);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Dialog->CaptureBox->GetWindowTextString(),
              std::string(TextTable::Text(TXT_PROMPT_PLAYER)) + "2" + TextTable::Text(TXT_PROMPT_KEYFOR) + TextTable::Text(TXT_PROMPT_KEYNAMES));
    // Escape, Return and Tab come first because a dialog normally uses them to close or to move
    // the focus. During a capture they must arrive as ordinary keys.
    const unsigned keys[] = {XKey::Escape, XKey::Return, XKey::Tab, XKey::A, XKey::B};
    const char* names[] = {"Esc", "Ret", "Tab", "A", "B"};
    for (int j = 0; j < 5; ++j) {
        Press(keys[j]);
        EXPECT_EQ(Field(2, j), names[j]) << j;
        EXPECT_TRUE(Dialog->IsWindow()) << "a caught key closed the dialog";
        // After each of the first four keys the prompt names the next one: after j = 0 it shows
        // name 1. The fifth key ends the capture, so there is no further prompt to compare.
        if (j < 4) {
            EXPECT_EQ(Dialog->CaptureBox->GetWindowTextString(),
                      std::string(TextTable::Text(TXT_PROMPT_PLAYER)) + "2" + TextTable::Text(TXT_PROMPT_KEYFOR) + TextTable::Text(TXT_PROMPT_KEYNAMES + 1 + j));
        }
    }
    EXPECT_FALSE(BoxShown());
    // A value of -1 means that no row is being captured.
    EXPECT_EQ(Dialog->SelRow, -1);
    EXPECT_EQ(Dialog->Keys[1][0], 27);
    EXPECT_EQ(Dialog->Keys[1][4], 'B');
    // Only the dialog's copy changed.
    EXPECT_EQ(Zone->PlayerKeys[1][0], 'Y');
}

TEST_F(PlayerKeyTest, ClickOnAKeyFieldCatchesThatKeyOnly)
{
    Open();
    Click(*Dialog->KeyFields[2][2]);   // row 3, south
    ASSERT_TRUE(BoxShown());
    Press(XKey::K);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Field(3, 2), "K");
    // The next key in the row is unchanged, which shows that a field click catches one key and
    // does not run on as a row button does.
    EXPECT_EQ(Field(3, 3), "L");
    EXPECT_EQ(Dialog->SelKey, -1);
    Press(XKey::W);   // after the capture: ignored
    EXPECT_EQ(Field(3, 3), "L");
}

TEST_F(PlayerKeyTest, AStolenKeyLeavesAHoleThatConfirmRefusesWithText26)
{
    Open();
    Click(*Dialog->KeyFields[3][4]);   // row 4, choose
    Press(XKey::Z);                  // row 1's north key
    EXPECT_EQ(Field(4, 4), "Z");
    // A key can belong to one field only. Giving Z to row 4 therefore takes it away from row 1,
    // whose field becomes empty.
    EXPECT_EQ(Field(1, 0), "");
    Click(*Dialog->ConfirmButton);
    EXPECT_TRUE(Dialog->IsWindow());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Dialog->CaptureBox->GetWindowTextString(), TextTable::Text(TXT_KEYS_MISSING));
    // The refused confirm must write nothing at all, not even the valid change in row 4: that
    // entry is still 101, which is Num5.
    EXPECT_EQ(Zone->PlayerKeys[0][0], 'Z');
    EXPECT_EQ(Zone->PlayerKeys[3][4], 101);

    // The box is still visible with the missing-key text, but no capture is running, so this click
    // is accepted and starts one.
    Click(*Dialog->KeyFields[0][0]);
    Press(XKey::W);
    Click(*Dialog->ConfirmButton);
    EXPECT_FALSE(Dialog->IsWindow());
    EXPECT_EQ(Zone->PlayerKeys[0][0], 'W');
    EXPECT_EQ(Zone->PlayerKeys[3][4], 'Z');
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlayerKeyTest, PressingTheKeyAFieldHoldsKeepsItThere)
{
    Open();
    Click(*Dialog->KeyFields[0][1]);
    // D is already in this field. Clearing the key's former place must not empty the field that is
    // just being given it.
    Press(XKey::D);
    EXPECT_EQ(Field(1, 1), "D");
    Click(*Dialog->ConfirmButton);
    EXPECT_FALSE(Dialog->IsWindow());
    EXPECT_EQ(Zone->PlayerKeys[0][1], 'D');
}

TEST_F(PlayerKeyTest, AClickOnAFieldDuringARowCaptureIsRefusedAndEndsTheCaptureAfterOneKey)
{
    Open();
    Click(*Dialog->RowButtons[0]);
    Press(XKey::Digit1);
    Click(*Dialog->KeyFields[3][0]);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, TextTable::Text(TXT_KEYS_STILL_CAPTURING));
    EXPECT_EQ(Boxes()[0].Caption, TextTable::Text(TXT_KEYS_STILL_CAPTURING_CAPTION));
    EXPECT_EQ(Boxes()[0].Owner, Dialog.get());
    EXPECT_TRUE(BoxShown());
    // The refused click turns the row capture into one that ends with the next key: 2 still goes
    // to the second field, the box closes, and the third keeps X.
    Press(XKey::Digit2);
    EXPECT_EQ(Field(1, 0), "1");
    EXPECT_EQ(Field(1, 1), "2");
    EXPECT_EQ(Field(1, 2), "X");
    EXPECT_EQ(Field(4, 0), "Num8");
    EXPECT_FALSE(BoxShown());

    // Confirm or another row during a capture: the same refusal, and the capture goes on.
    Click(*Dialog->RowButtons[2]);
    Click(*Dialog->ConfirmButton);
    Click(*Dialog->RowButtons[1]);
    // One refusal from the first part and two from here, for Confirm and for the other row button.
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(Dialog->IsWindow());
    // SelRow counts from 1, so 3 is the row started with RowButtons[2]; the click on RowButtons[1]
    // has not replaced it.
    EXPECT_EQ(Dialog->SelRow, 3);
}

TEST_F(PlayerKeyTest, CancelDuringACaptureLeavesTheTableAsItWas)
{
    TPlayerKey d(&App, Frame, IDD_PLAYERKEY);
    RunModal(d, [&] {
        Click(*d.RowButtons[0]);
        PressKey(*d.CaptureBox, XKey::A);
        Click(*d.CancelButton);
    });
    // The captured A reached only the dialog's copy, and cancel drops that even with four keys of
    // the row still to come.
    EXPECT_EQ(Zone->PlayerKeys[0][0], 'Z');
}

TEST_F(PlayerKeyTest, EscapeOutsideACaptureClosesWithoutWriting)
{
    TPlayerKey d(&App, Frame, IDD_PLAYERKEY);
    RunModal(d, [&] {
        Click(*d.KeyFields[0][0]);
        PressKey(*d.CaptureBox, XKey::A);
        // The single-key capture ended with A, so Escape is no longer caught as a key. Sent to a
        // row button, it closes the dialog.
        PressKey(*d.RowButtons[0], XKey::Escape);
    });
    EXPECT_EQ(Zone->PlayerKeys[0][0], 'Z');
}

TEST_F(PlayerKeyTest, JapanesePromptNamesTheKeyThenEnds)
{
    UseLanguage(3);
    Open();
    Click(*Dialog->KeyFields[1][3]);   // row 2, west
    // Japanese word order puts the key's name before the closing words, so this prompt uses its
    // own set of names and an end text in place of the words between player and key.
    EXPECT_EQ(Dialog->CaptureBox->GetWindowTextString(),
              std::string(TextTable::Text(TXT_PROMPT_PLAYER)) + "2" + TextTable::Text(TXT_PROMPT_JA_KEYNAMES + 3) +
              TextTable::Text(TXT_PROMPT_JA_END));
}

TEST_F(PlayerKeyTest, LongEntriesAreJoinedInFull)
{
    UseLongTexts(149);
    Open();
    // Four help entries and the three newlines between them: 4 * 149 + 3 = 599.
    EXPECT_EQ(Dialog->Help->GetWindowTextString().size(), 4u * 149 + 3);
    Click(*Dialog->RowButtons[0]);
    // Three entries plus the one digit of the player's number: 3 * 149 + 1 = 448.
    EXPECT_EQ(Dialog->CaptureBox->GetWindowTextString().size(), 3u * 149 + 1);
}

}  // namespace
