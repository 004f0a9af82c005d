/*
 * Runs the whole program inside a test and gives tests a handle on it: the constructor creates the
 * main window in a folder of its own, and the pump functions turn the Qt event loop by hand.
 * StartFixtureGame puts a written board into play and makes the turn controller's counts agree
 * with it. CheckBoardInvariants later compares the two again, so it and CountWhatTheBoardHolds
 * must keep the same scoring: one lumo for each slot, two owner points for each owner-set cell.
 */
#include "tests/board/game_harness.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <sstream>

#include "ai/ia.h"
#include "board/board.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "board/seat_choice.h"
#include "platform/decorated_frame.h"
#include "rules/dispatcher.h"
#include "rules/game_state.h"
#include "screen/work_zone.h"
#include "tests/board/board_fixture.h"
#include "tests/support/high_score_file.h"
#include "tests/support/main_window.h"

void TGameHarness::WriteHighScores(int score)
{
    EXPECT_TRUE(testsupport::WriteHighScores("Core", score));
}

TGameHarness::TGameHarness()
{
    // The folder has to be entered first, so that the high-score file and whatever the program
    // writes later land in it.
    Folder.Enter("quorvane_game");
    // A table that no result of these games enters (ten records of 9999
    // points at level 3 in no time), so a finished game shows no dialog.
    WriteHighScores(9999);

    App.ShowSplash = false;
    // EXPECT instead of ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(testsupport::CreateMainWindow(App));
    // These pointers are borrowed from the window tree and exist only once the main window has
    // been created; the harness never deletes them.
    Frame = App.Frame;
    Zone = App.WorkZone;
    Area = Zone->GameArea;
    Dispatcher = Zone->Dispatcher;
    // Lets messages posted during creation arrive before the test begins.
    Pump(5);
}

TGameHarness::~TGameHarness()
{
    // Undoes the constructor in reverse: windows first, then their widgets still waiting for
    // deletion, and the folder last, so the program never runs outside it.
    testsupport::DestroyMainWindow(App);
    FlushDeletes();
    Folder.Leave();
}

void TGameHarness::PumpOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TGameHarness::FlushDeletes()
{
    // The null receiver means every object. Asking for DeferredDelete by type is needed because
    // processEvents leaves such events waiting when they were posted outside a running loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TGameHarness::Pump(int turns)
{
    for (int i = 0; i < turns; ++i)
        PumpOnce();
}

bool TGameHarness::PumpUntil(const std::function<bool()>& done, int maxTurns)
{
    // done is asked before each turn, so a condition that already holds costs none, and once more
    // at the end, so one met by the last turn still counts. It must therefore bear repeated calls.
    for (int i = 0; i < maxTurns && !done(); ++i)
        PumpOnce();
    return done();
}

void TGameHarness::StartFixtureGame(const std::string& fixture, int seats, int seat)
{
    Area->HumanPlayers = seats;
    Area->ComputerPlayers = 0;
    LoadFixture(*Area, fixture);
    Dispatcher->ResetPanel();
    Pump(3);   // the rebuild's notice reaches the turn controller
    // The state is written by hand only after the pump, so that handling the rebuild's notice
    // cannot overwrite it.
    Dispatcher->SeatCount = seats;
    for (int i = 0; i < 4; ++i) {
        // With two seats, Out becomes 0, 0, 1, 1: seats without a player count as out from the
        // start.
        Dispatcher->Out[i] = i >= seats;
        Dispatcher->GaveUp[i] = 0;
        Dispatcher->GaugeLumos[i] = Dispatcher->GaugeOwner[i] = 0;
    }
    CountWhatTheBoardHolds(*Area->Board, *Dispatcher);
    Dispatcher->CurrentSeat.Value = seat;
    // Seats run from 1, so the bound is one past the last: 3 for two seats.
    Dispatcher->CurrentSeat.Bound = seats + 1;
    Dispatcher->Running = 1;
}

void CountWhatTheBoardHolds(const TBoard& board, TGameState& state)
{
    for (int i = 0; i < 4; ++i)
        state.Lumos[i] = state.OwnerPoints[i] = 0;
    for (const TCellPos* pos = board.FirstPos(); pos; pos = pos->Next) {
        // Empty slots hold -1 and are skipped. A full owner-set cell of seat 1 gives that seat 3
        // lumos and 2 owner points.
        for (int value : pos->Cell->Slots)
            if (value >= 1 && value <= 4)
                ++state.Lumos[value - 1];
        if (pos->Cell->OwnerSet && pos->Cell->Slots[0] >= 1)
            state.OwnerPoints[pos->Cell->Slots[0] - 1] += 2;
    }
}

TLumoCell* TGameHarness::Cell(int column, int row) const
{
    // The place must lie on the board, as the position is used without a check.
    return Area->PosAt(column, row)->Cell;
}

namespace {

// One pass over the board: what the seats hold, and whether every cell keeps
// the rules' shape. Fast when all is well, since whole games check it after
// every message.
bool BoardKeepsItsShape(const TBoard& board, int lumos[4], int owned[4])
{
    bool sound = true;
    for (const TCellPos* pos = board.FirstPos(); pos; pos = pos->Next) {
        const TLumoCell* cell = pos->Cell;
        const int holder = cell->Slots[0];
        int n = 0;
        // Counts the leading slots that match the first; an empty first slot gives 0. Slots 1, 2,
        // -1 give n = 1, and the loop below then fails on the 2.
        while (n < 3 && cell->Slots[n] == holder && holder != -1)
            ++n;
        for (int i = n; i < 3; ++i)
            sound = sound && cell->Slots[i] == -1;
        // A holder outside 1 to 4 must not reach the arrays below, where it serves as an index.
        if (n > 0 && (holder < 1 || holder > 4)) {
            sound = false;
            continue;
        }
        if (n > 0)
            lumos[holder - 1] += n;
        // A junction is either empty or full, never partly filled, and no search may leave its
        // Visited mark behind.
        sound = sound && (!cell->IsJunction() || n == 0 || n == 3) && !cell->Visited;
        if (cell->OwnerSet) {
            sound = sound && n == 3;
            if (n == 3)
                owned[holder - 1] += 2;
        }
    }
    return sound;
}

}  // namespace

std::string CheckBoardInvariants(TGameArea& area, TDispatcher& dispatcher)
{
    return CheckBoardInvariants(*area.Board, dispatcher);
}

std::string CheckBoardInvariants(const TBoard& board, const TGameState& dispatcher)
{
    // The shape check adds to these arrays, so they have to start at zero.
    int lumos[4] = {}, owned[4] = {};
    bool sound = BoardKeepsItsShape(board, lumos, owned);
    for (int s = 0; s < 4; ++s)
        sound = sound && dispatcher.Lumos[s] == lumos[s] && dispatcher.OwnerPoints[s] == owned[s];
    if (sound)
        return {};

    // Only a failed check gets here. The second pass repeats the rules slowly, to name the place
    // and kind of each breach.
    std::ostringstream broken;
    int column = 1, row = 1;
    for (const TCellPos* pos = board.FirstPos(); pos; pos = pos->Next) {
        const TLumoCell* cell = pos->Cell;
        const int holder = cell->Slots[0];
        int n = 0;
        // Unlike the first pass, this counts filled slots whatever their seat, which tells two
        // faults apart: 1, 2, -1 is a cell with two seats, 1, -1, 1 a cell with a gap.
        while (n < 3 && cell->Slots[n] != -1)
            ++n;
        for (int i = 0; i < 3; ++i) {
            const int value = cell->Slots[i];
            if (i < n && value != holder)
                broken << "cell (" << column << "," << row << ") holds two seats\n";
            if (i >= n && value != -1)
                broken << "cell (" << column << "," << row << ") has a gap in its slots\n";
        }
        if (n > 0 && (holder < 1 || holder > 4))
            broken << "cell (" << column << "," << row << ") holds seat " << holder << "\n";
        if (cell->IsJunction() && n != 0 && n != 3)
            broken << "junction (" << column << "," << row << ") holds " << n << " lumos\n";
        if (cell->OwnerSet && n != 3)
            broken << "owner-set cell (" << column << "," << row << ") is not full\n";
        if (cell->Visited)
            broken << "cell (" << column << "," << row << ") is still visited\n";
        // The place is worked out from the chain's row-by-row order.
        if (++column > board.Columns) {
            column = 1;
            ++row;
        }
    }
    for (int s = 0; s < 4; ++s) {
        if (dispatcher.Lumos[s] != lumos[s])
            broken << "seat " << s + 1 << " counts " << dispatcher.Lumos[s] << " lumos, the board holds " << lumos[s]
                   << "\n";
        if (dispatcher.OwnerPoints[s] != owned[s])
            broken << "seat " << s + 1 << " has " << dispatcher.OwnerPoints[s] << " owner points for " << owned[s] / 2
                   << " owner-set cells\n";
    }
    return broken.str();
}

bool TGameHarness::Choose(int column, int row)
{
    // Stamps the choice with the current turn and seat and applies it directly, without passing
    // through the message queue.
    return Dispatcher->ApplyChoice({Dispatcher->Turn, Dispatcher->CurrentSeat.Value, column, row});
}

TIA* TGameHarness::Computer(int seat) const
{
    return dynamic_cast<TIA*>(Zone->GetPlayer(seat));
}
