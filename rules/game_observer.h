#pragma once

class TLumoCell;

// Something that watches a game as the turn controller plays it: the moves in
// the order they are applied, the seats that drop out, and the result. The game
// itself runs without one; the self-play tool installs one to write its log.
// While an observer is installed it takes the result of a game in place of the
// high-score table, so that a run of computer games writes nothing but its log.
class TGameObserver {
public:
    virtual ~TGameObserver() = default;

    // The first lumos are on the board and seat 1 is about to move.
    virtual void GameStarted() = 0;
    // The choice of cell by seat has been applied; effect is the classification
    // that applied it: 1 add a lumo, 0 spread, 5 set the owner.
    virtual void MoveApplied(int seat, const TLumoCell* cell, int effect) = 0;
    // Seat was found with no choosable cell after another seat's move.
    virtual void SeatBlocked(int seat) = 0;
    virtual void SeatGaveUp(int seat) = 0;
    // scores[i] is the score of seat i + 1; the winners are the seats whose
    // score is best.
    virtual void GameFinished(const int* scores, int seatCount, int best) = 0;
};
