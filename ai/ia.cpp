#include "ai/ia.h"

#include "board/cell_pos.h"
#include "board/compass.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "board/seat_choice.h"
#include "platform/calendar_time.h"
#include "rules/dispatcher.h"
#include "rules/measures.h"
#include "rules/rules.h"

namespace {

// The level's thresholds for a draw d of 0..99: d >= AnyCell's picks it,
// then EnclosedCell's, then BestCell's, else EmptyCell. Level 1 plays any
// cell, level 3 almost always the best one.
struct TThresholds {
    int Any, Enclosed, Best;
};

TThresholds ThresholdsOf(int level)
{
    switch (level) {
    case 2: return {99, 75, 20};
    case 3: return {101, 99, 0};
    default: return {0, 0, 0};
    }
}

// One rated candidate of the BestCell strategy, in scan order.
struct TRated {
    int Column, Row;   // 0-based
    TLumoCell* Cell;
    int Value;         // Influence
    bool Owned;        // ChainLength 1 or more: the seat wholly owns it
};

}  // namespace

const TResponseTable<TIA> TIA::Responses{
    {UM_YOURTURN, &TIA::EvYourTurn},
};

TIA::TIA(TWindow* workZone, TDispatcher* dispatcher, int level, int seat)
    : TWindow(workZone, nullptr), WorkZone(workZone), Dispatcher(dispatcher), GameArea(dispatcher->GameArea), Candidates{}, Level(level), Seat(seat), CandidateCount(1),
      SingleRun(0), Strategy(None), BestScore(0), StaleRun(0)
{
    Responds(Responses);
    Attr.Style = WS_CHILD;   // a window only to receive its turn: never shown
}

TIA::~TIA() = default;

void TIA::SetupWindow()
{
    TWindow::SetupWindow();
    Dispatcher->Random.Seed(static_cast<unsigned>(CalendarTime()));
}

void TIA::MarkStart(int column, int row)
{
    Candidates[column - 1][row - 1] = 1;
}

void TIA::GameStarting()
{
    Create();
}

void TIA::YourTurn(uint32_t)
{
    PostMessage(UM_YOURTURN, 0, 0);
}

void TIA::EvYourTurn(WPARAM, LPARAM)
{
    // A turn request can outlive its game: it may wait in the queue while the
    // new game dialog ends the game or rebuilds the board. Only the seat to
    // move of a running game plays.
    if (Dispatcher->Running == 0 || Dispatcher->CurrentSeat.Value != Seat)
        return;
    const int score = Dispatcher->Score(Seat);

    // A fallback below only changes Strategy: the board has not changed, so
    // refreshing again would find the same candidates.
    RefreshCandidates();
    if (CandidateCount == 0)
        return;   // a seat that is still in always has a cell; nothing to play otherwise

    if (Strategy == None) {
        const int d = Dispatcher->Random.Next() % 100;
        const TThresholds t = ThresholdsOf(Level);
        Strategy = d >= t.Any ? AnyCell : d >= t.Enclosed ? EnclosedCell : d >= t.Best ? BestCell : EmptyCell;
    }

    int column = 0, row = 0;
    bool chosen = false;
    while (!chosen) {
        switch (Strategy) {
        case BestCell:
            chosen = PickBestCell(column, row);
            if (!chosen)
                Strategy = EnclosedCell;
            break;
        case EnclosedCell:
            chosen = RandomCandidate([](TLumoCell* cell) { return cell->IsEnclosed(); }, column, row);
            Strategy = chosen ? None : EmptyCell;
            break;
        case EmptyCell:
            chosen = RandomCandidate([](TLumoCell* cell) { return cell->IsEmpty(); }, column, row);
            Strategy = chosen ? None : AnyCell;
            break;
        default:   // AnyCell: there is always a candidate
            chosen = RandomCandidate([](TLumoCell*) { return true; }, column, row);
            Strategy = None;
            break;
        }
    }

    const TSeatChoice choice{Dispatcher->Turn, Seat, column + 1, row + 1};
    Dispatcher->PostMessage(UM_CELLCHOSEN, choice.WParam(), choice.LParam());

    // A seat left with a single cell for so long only drags the game on, and
    // so does one whose score no longer grows (see StaleLimit). The give-up
    // is sent, so it is handled before the choice just posted.
    if (CandidateCount == 1)
        ++SingleRun;
    else
        SingleRun = 0;
    if (score > BestScore) {
        BestScore = score;
        StaleRun = 0;
    } else {
        ++StaleRun;
    }
    if (SingleRun >= SingleLimit || StaleRun >= StaleLimit)
        Dispatcher->SendMessage(UM_GIVEUP, static_cast<WPARAM>(Seat), 0);
}

void TIA::RefreshCandidates()
{
    CandidateCount = 0;
    int column = 0, row = 0;
    for (TCellPos* pos = GameArea->FirstPos; pos; pos = pos->Next) {
        const uint8_t choosable = TRules::IsChoosable(*pos->Cell, Seat) ? 1 : 0;
        Candidates[column][row] = choosable;
        CandidateCount += choosable;
        if (++column == GameArea->Columns) {
            column = 0;
            ++row;
        }
    }
}

template <class TVisit>
void TIA::WalkCandidates(TVisit visit) const
{
    TCellPos* pos = GameArea->FirstPos;
    for (int row = 0; row < GameArea->Rows; ++row)
        for (int column = 0; column < GameArea->Columns; ++column, pos = pos->Next)
            if (Candidates[column][row] && visit(column, row, pos->Cell))
                return;
}

template <class TTest>
bool TIA::RandomCandidate(TTest test, int& column, int& row) const
{
    int n = 0;
    WalkCandidates([&](int, int, TLumoCell* cell) {
        n += test(cell);
        return false;
    });
    if (n == 0)
        return false;
    int r = Dispatcher->Random.Next() % n + 1;
    WalkCandidates([&](int c, int w, TLumoCell* cell) {
        if (!test(cell) || --r != 0)
            return false;
        column = c;
        row = w;
        return true;
    });
    return true;
}

bool TIA::PickBestCell(int& column, int& row)
{
    // Rate the candidates that hold lumos and are open, in scan order.
    TRated rated[MaxColumns * MaxRows];
    int ratedCount = 0;
    int bestAttack = 0, attackCount = 0, bestPlain = 0, plainCount = 0;
    WalkCandidates([&](int column, int row, TLumoCell* cell) {
        if (cell->IsEmpty() || cell->IsEnclosed())
            return false;
        const int v = TMeasures::Influence(*cell, Seat, 'X', 0);
        const bool owned = TMeasures::ChainLength(*cell, Seat, 'X', 0) >= 1;
        rated[ratedCount++] = {column, row, cell, v, owned};
        // Once an attack is known, one of lower value changes nothing: its
        // reach need not be looked at.
        const bool mayCount = attackCount == 0 || v >= bestAttack;
        if (owned && mayCount && TMeasures::ForeignInReach(*cell, Seat)) {
            if (v > bestAttack) {
                bestAttack = v;
                attackCount = 1;
            } else if (v == bestAttack) {
                ++attackCount;
            }
        }
        if (attackCount == 0) {
            if (v > bestPlain) {
                bestPlain = v;
                plainCount = 1;
            } else if (v == bestPlain) {
                ++plainCount;
            }
        }
        return false;
    });
    if (attackCount == 0 && plainCount == 0)
        return false;

    // The walk to an attack does not ask ForeignInReach again: any wholly
    // owned candidate of the best attack value may be reached.
    int r = Dispatcher->Random.Next() % (attackCount != 0 ? attackCount : plainCount) + 1;
    const TRated* target = nullptr;
    for (int i = 0; i < ratedCount && !target; ++i) {
        const bool fits =
            attackCount != 0 ? rated[i].Owned && rated[i].Value == bestAttack : rated[i].Value == bestPlain;
        if (fits && --r == 0)
            target = &rated[i];
    }
    column = target->Column;
    row = target->Row;
    RefineTarget(column, row, target->Cell, 'X', 0);
    // A pick the seat does not wholly own yet is worked on over the next
    // turns, without a new draw.
    Strategy = target->Cell->IsWhollyOwnedBy(Seat) ? None : BestCell;
    return true;
}

bool TIA::RefineTarget(int& column, int& row, TLumoCell* cell, char arrival, int depth)
{
    if (TMeasures::ChainLength(*cell, Seat, 'X', 0) == 3 || !cell->IsWhollyOwnedBy(Seat))
        return true;
    if (depth >= 2)
        return false;

    const char back = Opposite(arrival);
    int best = 0, bestOwn = 0;
    bool marked[4] = {};
    int markedCount = 0;
    for (int i = 0; i < 4; ++i) {
        const char d = Compass[i];
        if (d == back)
            continue;
        TLumoCell* nb = cell->GetNeighbour(d);
        if (!nb || nb->IsJunction() || nb->HasForeignLumo(Seat) || nb->OwnerSet == 1)
            continue;
        const int v = TMeasures::Influence(*nb, Seat, 'X', 0);
        const int own = nb->CountLumosOf(Seat);
        if (v > best) {
            for (bool& m : marked)
                m = false;
            marked[i] = true;
            markedCount = 1;
            best = v;
            bestOwn = own;
        } else if (v == best && own == bestOwn) {
            marked[i] = true;
            ++markedCount;
        } else if (v == best && own > 0 && own < bestOwn) {
            for (bool& m : marked)
                m = false;
            marked[i] = true;
            markedCount = 1;
            bestOwn = own;
        }
    }
    if (markedCount == 0)
        return false;

    int r = Dispatcher->Random.Next() % markedCount + 1;
    int c = 0;
    while (!marked[c] || --r > 0)
        ++c;
    TLumoCell* next = cell->GetNeighbour(Compass[c]);

    const int keptColumn = column, keptRow = row;
    switch (Compass[c]) {
    case 'E': ++column; break;
    case 'W': --column; break;
    case 'N': --row; break;
    default: ++row; break;
    }
    if (RefineTarget(column, row, next, Compass[c], depth + 1))
        return true;
    column = keptColumn;
    row = keptRow;
    return false;
}
