#pragma once

#include <cstdint>

#include "board/board_sizes.h"
#include "platform/window.h"
#include "rules/seat_player.h"

class TDispatcher;
class TGameArea;
class TLumoCell;

// A computer player: a child window of the work zone that draws nothing and
// only answers UM_YOURTURN by posting its chosen cell, as a person's click
// would. It reads the board and weighs it with the rules and the measures for
// its own seat, and draws from the game's generator.
class TIA : public TWindow, public TSeatPlayer {
public:
    // The strategies a turn may pick by; None means "draw one".
    enum TStrategy { None = -10, AnyCell = 1, EmptyCell, BestCell, EnclosedCell };

    // A child of the work zone that plays seat at level for the turn controller.
    TIA(TWindow* workZone, TDispatcher* dispatcher, int level, int seat);
    ~TIA() override;
    void SetupWindow() override;

    TSeatKind Kind() const override { return TSeatKind::Computer; }
    // The seat's start corner holds its first lumo before the first turn.
    void MarkStart(int column, int row) override;
    // The window is made once the first lumos are placed; its set-up seeds
    // the generator.
    void GameStarting() override;
    // Asks itself by a posted UM_YOURTURN, so the move is chosen after the
    // turn controller has finished giving the turn.
    void YourTurn(uint32_t turn) override;
    void EvYourTurn(WPARAM wParam, LPARAM lParam);   // UM_YOURTURN
    // Steers a pick the seat already wholly owns towards a neighbour worth
    // filling, at most two steps away; column and row (0-based) move in place.
    bool RefineTarget(int& column, int& row, TLumoCell* cell, char arrival, int depth);

    static const TResponseTable<TIA> Responses;

    TWindow* WorkZone;
    TDispatcher* Dispatcher;
    TGameArea* GameArea;
    uint8_t Candidates[MaxColumns][MaxRows];   // [column - 1][row - 1]: choosable at the last refresh
    int32_t Level;
    int32_t Seat;
    int32_t CandidateCount;
    int32_t SingleRun;            // turns in a row with a single candidate
    int32_t Strategy;             // a TStrategy kept for the next turn, or None

    // The seat's best score so far at the start of its turns, and how many of
    // its turns in a row have begun without beating it.
    int32_t BestScore;
    int32_t StaleRun;
    // Two players can trade the same cells for ever (a border where each in
    // turn fills its cell and spreads into the other's), or spread about
    // inside territory that is closed in: a computer player whose score has
    // not grown for this many turns in a row gives up, as one left with a
    // single cell does.
    static constexpr int StaleLimit = 250;
    // A computer player left with a single choosable cell for this many turns
    // in a row gives up.
    static constexpr int SingleLimit = 28;

private:
    // Marks which cells the seat may choose now, and counts them.
    void RefreshCandidates();
    // Calls visit(column, row, cell) for every candidate in scan order, with
    // 0-based column and row, until a call returns true.
    template <class TVisit>
    void WalkCandidates(TVisit visit) const;
    // One of the candidates that pass test, drawn at random, as its 0-based
    // column and row; false when none passes.
    template <class TTest>
    bool RandomCandidate(TTest test, int& column, int& row) const;
    // The BestCell strategy: a candidate of the highest influence, among those
    // that can attack when any can, as its 0-based column and row. It decides
    // whether the next turn keeps the strategy. False when no candidate holds
    // lumos and is open.
    bool PickBestCell(int& column, int& row);
};
