#include "rules/game_state.h"

#include "board/board.h"
#include "board/choice.h"
#include "board/compass.h"
#include "board/lumo_cell.h"
#include "rules/game_result.h"
#include "rules/rules.h"

TMoveSteps TGameState::Apply(TBoard& board, int s, TLumoCell& cell)
{
    TMoveSteps move;
    move.Effect = TRules::ClassifyChoice(cell, s);
    switch (move.Effect) {
    case ChoiceSpread:
        Spread(s, cell, 1, move.Steps);
        // The walk's marks are for this move only.
        board.ClearVisited();
        break;
    case ChoiceAdd:
        move.Steps.push_back(TBoard::SetCellSlots(cell, s, cell.CountLumosOf(s) + 1));
        ++Lumos[s - 1];
        break;
    case ChoiceSetOwner:
        move.Steps.push_back(TBoard::SetCellSlots(cell, ChoiceSetOwner, 1));
        OwnerPoints[s - 1] += 2;
        break;
    default:
        break;
    }
    return move;
}

// The push of a wholly owned cell, depth first: the whole walk below the
// northern neighbour is done before the eastern one is looked at, so later
// branches see what earlier ones changed. The strength passed on is the depth.
void TGameState::Spread(int p, TLumoCell& cell, int depth, std::vector<TSlotStep>& steps)
{
    if (!cell.IsJunction()) {
        const int loss = 3 - depth;
        steps.push_back(TBoard::SetCellSlots(cell, 0, loss));
        Lumos[p - 1] -= loss;
    }
    cell.Visited = 1;

    for (char d : Compass) {
        TLumoCell* nb = cell.GetNeighbour(d);
        if (!nb || nb->Visited == 1 || nb->OwnerSet == 1)
            continue;
        if (nb->IsWhollyOwnedBy(p)) {
            if (depth < 3 && !nb->IsDeadEnd(d))
                Spread(p, *nb, depth + 1, steps);
            continue;
        }
        if (nb->IsJunction()) {
            // The push reaches a junction in one stroke, so a junction never
            // holds fewer than three; a full one, of any seat, is left alone.
            if (!nb->IsFull()) {
                steps.push_back(TBoard::SetCellSlots(*nb, p, 3));
                Lumos[p - 1] += 3;
            }
        } else {
            const int k = nb->CountForeignLumos(p);
            if (k > depth) {
                const int q = nb->Slots[0];
                steps.push_back(TBoard::SetCellSlots(*nb, -1, depth));
                Lumos[q - 1] -= depth;
            } else if (k >= 1) {
                const int q = nb->Slots[0];
                Lumos[q - 1] -= k;
                steps.push_back(TBoard::SetCellSlots(*nb, -1, k));
                // A capture sounds its removal twice before the new lumos.
                TSlotStep again = steps.back();
                again.What = TSlotStep::Captured;
                steps.push_back(again);
                steps.push_back(TBoard::SetCellSlots(*nb, p, depth - k + 1));
                Lumos[p - 1] += depth - k + 1;
            } else {
                const int j = nb->CountLumosOf(p);
                if (j + depth >= 3) {
                    steps.push_back(TBoard::SetCellSlots(*nb, p, 3));
                    Lumos[p - 1] += 3 - j;
                } else {
                    steps.push_back(TBoard::SetCellSlots(*nb, p, j + depth));
                    Lumos[p - 1] += depth;
                }
            }
            // A neighbour filled up here is neither strengthened again nor
            // walked through by the rest of this push. A junction just filled
            // stays open: a later branch may still pass through it.
            if (nb->IsWhollyOwnedBy(p))
                nb->Visited = 1;
        }
    }
}

bool TGameState::IsBlocked(const TBoard& board, int seat)
{
    for (const TCellPos* pos = board.FirstPos(); pos; pos = pos->Next)
        if (TRules::IsChoosable(*pos->Cell, seat))
            return false;
    return true;
}

bool TGameState::IsGameOver() const
{
    int in = 0;
    for (uint8_t out : Out)
        in += out == 0;
    return in < 2;
}

void TGameState::ScoreSeats(TGameResult& result) const
{
    result.SeatCount = SeatCount;
    result.Best = 0;
    for (int i = 0; i < SeatCount; ++i) {
        result.Scores[i] = Score(i + 1);
        if (result.Scores[i] > result.Best)
            result.Best = result.Scores[i];
    }
}
