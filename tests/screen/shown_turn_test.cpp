// Clicks and keys count for the turn the screen showed when the player made
// them. Input made while a sound held the thread is handled after the next
// turn has started, and must not act in it.

#include "ai/ia.h"
#include "platform/screen_flush.h"
#include "platform/screen_stamp.h"
#include "platform/sound.h"
#include "tests/screen/screen_fixture.h"
#include "tests/support/gui_helpers.h"

namespace {

long long FakeNow = 0;
long long FakeClock() { return FakeNow; }

const char* const FourSeats = R"(
    4 . . . . . 1
    . J . . . J .
    . . . J . . .
    . J . . . J .
    3 . . . . . 2
)";

// X keycode of S, seat 1's choose key on a US keyboard.
constexpr unsigned ChooseScanCode = 39;

}  // namespace

class ShownTurnTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        PreviousClock = SetFrameClock(&FakeClock);
        PreviousTrust = TrustInputTimestamps(true);
        FakeNow = 1000;
        Game.App.PlaySounds = 1;
        Game.Frame->Show(SW_SHOW);
    }
    void TearDown() override
    {
        SetSoundCallHook({});
        TrustInputTimestamps(PreviousTrust);
        SetFrameClock(PreviousClock);
    }

    // Seat 2 becomes a computer player whose window is never made: its turn
    // request goes nowhere and the test hands it the turn itself.
    TIA* ComputerAtSeat2()
    {
        TIA* player = new TIA(&Zone(), &Panel(), 1, 2);
        Zone().SetPlayer(2, player);
        return player;
    }

    // While the next sound of that name plays: the clock moves on 100 ms, action
    // runs, and the sound takes 100 ms more.
    void DuringSound(const std::string& name, std::function<void()> action)
    {
        SetSoundCallHook([name, action, done = false](const TSoundCall& call) mutable {
            if (done || call.Name != name)
                return;
            done = true;
            FakeNow += 100;
            action();
            FakeNow += 100;
        });
    }

    // The point of a seat's bar on the panel.
    QPoint Bar(int seat) { return QPoint(29 * (seat - 1) + 4 + 10, 40 * Area().Rows - 12); }

    TFrameClock PreviousClock = nullptr;
    bool PreviousTrust = false;
};

TEST_F(ShownTurnTest, AClickOnAComputersBarGivesItUpOnlyIfTheBarWasLitOnScreenWhenTheClickWasMade)
{
    // Both clicks are handled while seat 2 is to move with its choice queued;
    // one was made during seat 1's move sound, when seat 2's bar still showed dim.
    for (const bool madeWhileLit : {false, true}) {
        ShowFixture(FourSeats, 4);
        TIA* player = ComputerAtSeat2();
        Panel().StartTurn();
        testsupport::PumpEvents();   // seat 1's turn on screen
        if (!madeWhileLit)
            DuringSound("IDWAV_LUMOSET", [&] {
                testsupport::ClickClientMadeAt(Panel(), Bar(2), static_cast<unsigned long long>(FakeNow), true);
            });
        FakeNow += 1000;
        ClickCell(6, 1);   // seat 1's move, with its sound
        testsupport::PumpEvents();   // seat 2's turn on screen
        ASSERT_EQ(Panel().CurrentSeat.Value, 2);
        FakeNow += 100;
        player->EvYourTurn(0, 0);   // posts its choice
        if (madeWhileLit)
            testsupport::ClickClientMadeAt(Panel(), Bar(2), static_cast<unsigned long long>(FakeNow), false);
        testsupport::PumpEvents();

        EXPECT_EQ(Panel().GaveUp[1], madeWhileLit ? 1 : 0) << madeWhileLit;
        EXPECT_EQ(Panel().Lumos[1], madeWhileLit ? 1 : 2) << "the queued choice played only if no give-up";
        EXPECT_EQ(Panel().CurrentSeat.Value, 3) << madeWhileLit;
        EXPECT_EQ(Panel().Running, 1) << madeWhileLit;
    }
}

TEST_F(ShownTurnTest, BoardInputMadeWhileAComputerWasShownToMoveIsDroppedNotPlayedInThePersonsNextTurn)
{
    struct Case {
        bool key;             // the choose key, else a click on the cursor's cell
        bool madeInOwnTurn;   // made once seat 1's next turn was on screen
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        ShowFixture(TwoSeats, 2);
        TIA* player = ComputerAtSeat2();
        Panel().StartTurn();
        testsupport::PumpEvents();
        FakeNow += 1000;
        ClickCell(6, 1);   // seat 1's first move; the cursor stays on (6, 1)
        testsupport::PumpEvents();
        ASSERT_EQ(Panel().CurrentSeat.Value, 2);
        Area().CursorCell = Pos(6, 1)->Cell;

        const auto input = [&](bool posted) {
            const auto madeAt = static_cast<unsigned long long>(FakeNow);
            if (c.key)
                testsupport::SendScanCodeMadeAt(Zone().GetWidget(), ChooseScanCode, madeAt, posted);
            else
                testsupport::ClickClientMadeAt(Area(), QPoint(5 * 40 + 20, 20), madeAt, posted);
        };
        if (!c.madeInOwnTurn)
            DuringSound("IDWAV_LUMOSET", [&] { input(true); });   // seat 2's move sound
        FakeNow += 1000;
        player->EvYourTurn(0, 0);
        testsupport::PumpEvents();   // seat 2 moves; seat 1's turn on screen
        ASSERT_EQ(Panel().Lumos[1], 2);
        if (c.madeInOwnTurn) {
            FakeNow += 100;
            input(false);
            testsupport::PumpEvents();
        }

        EXPECT_EQ(Pos(6, 1)->Cell->CountLumosOf(1), c.madeInOwnTurn ? 2 : 1) << c.key << c.madeInOwnTurn;
        EXPECT_EQ(Panel().CurrentSeat.Value, c.madeInOwnTurn ? 2 : 1) << c.key << c.madeInOwnTurn;
    }
}
