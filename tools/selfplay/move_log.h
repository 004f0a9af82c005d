#pragma once

#include <ostream>
#include <vector>

#include "rules/game_observer.h"

class TGameArea;

// Writes what happens in a game as plain text lines, one event a line, so that
// a game can be followed and replayed by hand:
//   game 1 size=15x19 seats=4 level=3 seed=123
//   move 1 seat=1 column=19 row=1 effect=add
//   giveup seat=3
//   out seat=2 blocked
//   end scores=41,0,37,12 winners=1
// With boards on, the whole board follows the start and every move.
class TMoveLog : public TGameObserver {
public:
    TMoveLog(std::ostream& out, const TGameArea& area, bool boards);

    // The header line of a game; the counts of the game start again.
    void BeginGame(int game, int seats, int level, unsigned seed);

    void GameStarted(const TSeatPlan& plan) override;
    void MoveApplied(const TSeatChoice& choice, int effect) override;
    void SeatBlocked(int seat) override;
    void SeatGaveUp(int seat) override;
    void GameFinished(const TGameResult& result) override;

    int Moves() const { return MoveCount; }
    bool Finished() const { return HasFinished; }
    const std::vector<int>& Winners() const { return WinnerSeats; }
    int GiveUps() const { return GiveUpCount; }

    // One line a row; each cell the three slots (seat digit or '.') and 'J' for a
    // junction, '*' for an owner-set cell or '.', cells a blank apart.
    static void WriteBoard(std::ostream& out, const TGameArea& area);

private:
    std::ostream& Out;
    const TGameArea& Area;
    bool Boards;
    int MoveCount = 0;
    int GiveUpCount = 0;
    bool HasFinished = false;
    std::vector<int> WinnerSeats;
};
