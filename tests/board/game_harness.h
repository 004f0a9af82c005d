#pragma once

#include <functional>
#include <string>

#include "app/lumo_applic.h"
#include "tests/support/test_folder.h"

class TDecoratedFrame;
class TWorkZone;
class TGameArea;
class TDispatcher;
class TLumoCell;
class TIA;
class TBoard;
class TGameState;

// The whole program without its start-up: the application object, the main
// window with the work zone, the board and the turn controller, all windows
// created (offscreen in the suites). It works in a test folder of its own
// holding a high-score file, with board sounds, blinking and the magnet off.
class TGameHarness {
public:
    TGameHarness();
    ~TGameHarness();
    TGameHarness(const TGameHarness&) = delete;
    TGameHarness& operator=(const TGameHarness&) = delete;

    // One turn of the event loop, which delivers one posted message.
    void PumpOnce();
    // Deletes the widgets of destroyed windows (the computer players of the
    // last game), as the program's own loop does between its events; a loop
    // of turns alone leaves them waiting.
    static void FlushDeletes();
    void Pump(int turns);
    // Turns of the event loop until done() holds, at most maxTurns; whether
    // it came to hold.
    bool PumpUntil(const std::function<bool()>& done, int maxTurns = 1000);

    // Sets up the seats, builds the fixture board and starts a game on it for
    // persons only: the seats' counts follow the board, CurrentSeat is seat.
    void StartFixtureGame(const std::string& fixture, int seats, int seat = 1);

    // Replaces the high-score file by ten records of that score at level 3.
    void WriteHighScores(int score);

    // The cell at column and row (from 1).
    TLumoCell* Cell(int column, int row) const;
    // The seat to move chooses the cell at column and row in the turn in
    // progress, as its posted choice would; whether it was applied.
    bool Choose(int column, int row);
    // The seat's computer player, or null when another kind plays it.
    TIA* Computer(int seat) const;

    TLumoApplic App;
    TDecoratedFrame* Frame = nullptr;
    TWorkZone* Zone = nullptr;
    TGameArea* Area = nullptr;
    TDispatcher* Dispatcher = nullptr;

private:
    testsupport::TTestFolder Folder;
};

// The board invariants that must hold between moves; a description of the
// first one broken, or empty.
std::string CheckBoardInvariants(TGameArea& area, TDispatcher& dispatcher);
std::string CheckBoardInvariants(const TBoard& board, const TGameState& state);
// Sets the seats' Lumos and OwnerPoints to what the board holds.
void CountWhatTheBoardHolds(const TBoard& board, TGameState& state);
