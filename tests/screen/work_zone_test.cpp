// The shared keyboard, the menu and the trace of the work zone.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <fstream>
#include <iterator>

#include "ai/ia.h"
#include "app/command_ids.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "platform/decorated_frame.h"
#include "platform/help_viewer.h"
#include "platform/menu.h"
#include "tests/screen/screen_fixture.h"
#include "tests/support/gui_helpers.h"

namespace {

// Four seats, each with its first lumo in its corner.
const char* const FourSeats = R"(
    4 . . . . . 1
    . J . . . J .
    . . . J . . .
    . J . . . J .
    3 . . . . . 2
)";

// A file that cannot be opened gives an empty string, so a comparison with "" holds for a missing
// file as well as for an empty one.
std::string ReadFile(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

class WorkZoneTest : public ScreenTest {
protected:
    // A four-seat game where the given seats are computer players that never
    // answer, with seat to move; the person's cursor (if a person moves) on its
    // first lumo.
    void StartWith(std::initializer_list<int> computers, int seat)
    {
        // The fixture comes first and the computer players are put into its seats afterwards; the
        // turn begins last, when it is settled who plays each seat.
        ShowFixture(FourSeats, 4, seat);
        for (int s : computers)
            Zone().SetPlayer(s, new TIA(&Zone(), &Panel(), 2, s));
        // A person's turn begins with 1 and a computer's with -1: with computers at 2 and 4, seat
        // 3 gets 1 and seat 2 gets -1.
        Area().BeginTurn(seat, Panel().IsLocalPerson(seat) ? 1 : -1);
    }
};

// One case: with the listed seats played by computers and seat to move, pressing key must add one
// lumo to that seat's count if plays is set, and none otherwise.
struct Routing {
    std::initializer_list<int> computers;
    int seat;
    int key;
    bool plays;
    const char* what;
};

TEST_F(WorkZoneTest, AKeyActsOnlyForThePersonToMoveByTheOrderOfPersonSeats)
{
    // The row that counts is the seat's place among the persons, not its number. With computers at
    // 2 and 4, seat 3 is the second person, so it answers to H from row 2 and no longer to M from
    // row 3.
    const Routing cases[] = {
        {{}, 1, 'S', true, "seat 1 chooses with row 1"},
        {{}, 1, 'H', false, "row 2's key is not seat 1's"},
        {{}, 2, 'H', true, "seat 2 chooses with row 2"},
        {{}, 3, 'M', true, "seat 3 chooses with row 3"},
        {{}, 4, VK_NUMPAD5, true, "seat 4 chooses with the keypad"},
        {{1}, 2, 'S', true, "seat 1 a computer: seat 2 is the first person, row 1"},
        {{1}, 2, 'H', false, "seat 1 a computer: row 2 is not seat 2's"},
        {{2, 4}, 3, 'H', true, "persons at 1 and 3: seat 3 uses row 2"},
        {{2, 4}, 3, 'M', false, "persons at 1 and 3: row 3 is nobody's"},
        {{2, 4}, 2, 'S', false, "a computer player's turn: keys are ignored"},
        {{2, 4}, 2, 'H', false, "a computer player's turn: keys are ignored"},
    };
    for (const Routing& c : cases) {
        StartWith(c.computers, c.seat);
        const int lumos = Panel().Lumos[c.seat - 1];
        Key(c.key);
        EXPECT_EQ(Panel().Lumos[c.seat - 1], lumos + (c.plays ? 1 : 0)) << c.what;
        // StartWith's own loop only puts computer players in. The seats are emptied here because
        // the next case may want a person where this one had a computer, as seat 1 after the cases
        // with {1}.
        for (int s = 1; s <= 4; ++s)
            Zone().SetPlayer(s, nullptr);
    }
}

TEST_F(WorkZoneTest, TheKeyTableStartsWithTheDefaults)
{
    // Each row is one person's keys and the last column is the choose key: 83, 72, 77 and 101 are
    // S, H, M and keypad 5, the keys the routing test presses.
    const int32_t expected[4][5] = {
        {90, 68, 88, 81, 83}, {89, 74, 78, 71, 72}, {80, 192, 187, 76, 77}, {104, 102, 98, 100, 101}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Zone().PlayerKeys[r][c], expected[r][c]) << r << "," << c;
}

TEST_F(WorkZoneTest, AnActionWithoutAKeyMatchesNoKeyPress)
{
    StartWith({}, 1);
    // Takes the key away from the choose action of row 1.
    Zone().PlayerKeys[0][4] = -1;
    // Posts a key code equal to the unset entry: a plain comparison of the two values would match
    // and make seat 1 choose.
    Zone().PostMessage(WM_KEYDOWN, static_cast<WPARAM>(-1), 1);
    Game.Pump(3);
    // 0xFF is what -1 becomes when cut to one byte, so a comparison of narrowed values would match
    // here.
    Key(0xFF);
    EXPECT_EQ(Panel().Lumos[0], 1);
}

TEST_F(WorkZoneTest, ThePlayerKeysMoveTheCursor)
{
    StartWith({}, 1);
    Key('Q');   // west of the start corner
    EXPECT_EQ(Area().CursorCell, Pos(6, 1)->Cell);
    // Rows count downwards, so (6, 1) becomes (6, 2). That cell holds a J in the fixture and still
    // takes the cursor.
    Key('X');
    EXPECT_EQ(Area().CursorCell, Pos(6, 2)->Cell);
}

TEST_F(WorkZoneTest, F1OpensTheHelpContentsEvenDuringAGameAndNeverActsAsAPlayerKey)
{
    // The viewer is shared by the whole process; one left open earlier would make the check below
    // pass without F1 doing anything.
    THelpViewer::Instance().Close();
    StartWith({}, 1);
    // Binds F1 to seat 1's choose action on purpose: if the key also reached the player keys, the
    // count below would be 2.
    Zone().PlayerKeys[0][4] = VK_F1;
    Key(VK_F1);
    EXPECT_TRUE(THelpViewer::Instance().IsShown());
    EXPECT_EQ(Panel().Lumos[0], 1);
    THelpViewer::Instance().Close();
}

TEST_F(WorkZoneTest, KeysPressedWithAMenuOpenAreTheMenusAndLeaveTheBoardAsItWas)
{
    Game.Frame->Show(SW_SHOW);
    StartWith({}, 1);
    testsupport::PumpEvents();
    auto* bar = Game.Frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setActiveAction(bar->actions().first());   // the Game menu drops down
    ASSERT_TRUE(testsupport::PumpUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    // The state before any key; the cursor is kept apart as a pointer, so a move is noticed after
    // each single key.
    const std::string board = DescribeBoard(Area());
    TLumoCell* const cursor = Area().CursorCell;

    // X keycodes of seat 1's D, X, Z and Q: no mnemonic of the menu, so the
    // menu hands them on to the bar, and the bar to the frame.
    for (unsigned scanCode : {40u, 53u, 52u, 24u}) {
        // The popup is looked up again for each key. Had a key closed it, the target would be null
        // and SendKey would turn to the focused widget.
        testsupport::SendScanCode(QApplication::activePopupWidget(), scanCode);
        testsupport::PumpEvents();
        EXPECT_EQ(Area().CursorCell, cursor) << "key " << scanCode;
    }
    EXPECT_EQ(DescribeBoard(Area()), board);
    EXPECT_EQ(Panel().CurrentSeat.Value, 1);

    // Escape closes the menu and leaves the bar holding the keys, as after Alt;
    // a second Escape lets them go.
    testsupport::SendScanCode(QApplication::activePopupWidget(), 9);
    ASSERT_TRUE(testsupport::PumpUntil([] { return !QApplication::activePopupWidget(); }));
    ASSERT_EQ(QApplication::focusWidget(), bar);
    for (unsigned scanCode : {40u, 53u}) {
        testsupport::SendScanCode(bar, scanCode);
        testsupport::PumpEvents();
        EXPECT_EQ(Area().CursorCell, cursor) << "key " << scanCode << " with the bar holding the keys";
    }
    testsupport::SendScanCode(bar, 9);
    testsupport::PumpEvents();
    // The same Q did nothing while the menu had the keys. That it now moves the cursor from (7, 1)
    // to (6, 1) shows the earlier keys were held back by the menu, not dead for another reason.
    testsupport::SendScanCode(Zone().GetWidget(), 24);   // Q steps west again
    testsupport::PumpEvents();
    EXPECT_EQ(Area().CursorCell, Pos(6, 1)->Cell);
}

TEST_F(WorkZoneTest, TheWorkZoneAsksForEveryKey)
{
    EXPECT_EQ(Zone().SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTALLKEYS));
}

TEST_F(WorkZoneTest, TheMenuCarriesTheCommandsInOrderWithTheTextTablesTexts)
{
    TextTable::Clear();
    ASSERT_TRUE(TextTable::LoadFile(QUORVANE_SOURCE_DIR "/resources/lang/data001.mai"));
    // Built after the load, because the items are compared with the texts just read.
    Zone().BuildMenu();
    TMenu* bar = Game.Frame->GetMenu();
    ASSERT_EQ(bar, Zone().MenuBar);
    ASSERT_EQ(bar->Items().size(), 2u);
    EXPECT_EQ(bar->Items()[0].Text, TextTable::Text(TXT_MENU_GAME));
    EXPECT_EQ(bar->Items()[1].Text, TextTable::Text(TXT_MENU_HELP));

    struct Item { UINT id; int text; };   // id 0: a separator
    // ASSERT_EQ leaves only this lambda: a wrong item count ends the check of one menu before an
    // index can run past its items, and the test goes on.
    const auto check = [](const TMenu& menu, std::initializer_list<Item> items) {
        ASSERT_EQ(menu.Items().size(), items.size());
        int i = 0;
        for (const Item& item : items) {
            const TMenu::TItem& shown = menu.Items()[i++];
            if (item.id == 0) {
                EXPECT_TRUE(shown.Flags & MF_SEPARATOR) << i;
                continue;
            }
            EXPECT_EQ(shown.Id, item.id);
            EXPECT_EQ(shown.Text, TextTable::Text(item.text)) << item.id;
        }
    };
    check(*bar->Items()[0].Popup, {{CM_NEWGAME, TXT_MENU_NEWGAME}, {CM_PLAYERKEYS, TXT_MENU_PLAYERKEYS},
                                   {CM_STARTGAME, TXT_MENU_START}, {CM_HIGHSCORES, TXT_MENU_HIGHSCORES}, {0, 0},
                                   {CM_OPTIONS, TXT_MENU_OPTIONS}, {0, 0}, {CM_QUIT, TXT_MENU_QUIT}, {0, 0},
                                   {CM_HOSTGAME, TXT_MENU_HOSTGAME}, {CM_JOINGAME, TXT_MENU_JOINGAME},
                                   {CM_LEAVEGAME, TXT_MENU_LEAVEGAME}});
    // There is no network game to leave yet.
    for (const TMenu::TItem& item : bar->Items()[0].Popup->Items())
        EXPECT_EQ((item.Flags & MF_GRAYED) != 0, item.Id == CM_LEAVEGAME) << item.Id;
    check(*bar->Items()[1].Popup, {{CM_HELPCONTENTS, TXT_MENU_CONTENTS}, {CM_HELPTOPIC, TXT_MENU_HOWTOPLAY}, {0, 0},
                                   {CM_ABOUTLUMO, TXT_MENU_ABOUTLUMO}, {CM_ABOUTTEAM, TXT_MENU_ABOUTTEAM}});
    EXPECT_EQ(Game.Frame->GetWindowTextString(), TextTable::Text(TXT_MENU_CAPTION));
    // The checks above compare the menu with the table itself, so empty texts on both sides would
    // pass them; this one shows that the file supplied a text.
    EXPECT_FALSE(std::string(TextTable::Text(TXT_MENU_NEWGAME)).empty());
    TextTable::Clear();
}

TEST_F(WorkZoneTest, TraceAppendsExactlyTheFormattedTextAndCutsLongLinesOnACharacterBoundary)
{
    Zone().TraceReset();
    EXPECT_EQ(ReadFile("Trace.log"), "");
    Zone().Trace("seat %d chose (%d,%d)", 2, 7, 1);
    // Nothing is added between two calls, neither a space nor a line break. The width of 5 pads
    // 12.5 with one space, hence the two spaces after "ok".
    Zone().Trace(" %s %5.1f%%", "ok", 12.5);
    EXPECT_EQ(ReadFile("Trace.log"), "seat 2 chose (7,1) ok  12.5%");
    EXPECT_EQ(Zone().TraceFile, nullptr);

    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xC3\xA9";   // é: two bytes each
    Zone().TraceReset();
    Zone().Trace("%s", wide.c_str());
    // The text has 400 bytes. 254 bytes are 127 whole characters; a 255th would be the first half
    // of the next one.
    EXPECT_EQ(ReadFile("Trace.log"), wide.substr(0, 254));
}

// That only a string literal of the program is a trace format is checked where the
// compiler checks it: the TraceFormat tests compile trace_format_check.cpp.
