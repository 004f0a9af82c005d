#include "board/compass.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "rules/dispatcher.h"

int TDispatcher::ClassifyChoice(TLumoCell* cell) const
{
    const int p = CurrentSeat.Value;
    if (cell->IsJunction() || cell->OwnerSet == 1)
        return ChoiceRefused;
    if (cell->HasForeignLumo(p))
        return ChoiceRefused;
    if (cell->IsWhollyOwnedBy(p))
        return cell->IsEnclosed() ? ChoiceSetOwner : ChoiceSpread;
    if (cell->HasLumoOf(p))
        return ChoiceAdd;
    // Any neighbour of p's counts, junctions and owner-set cells included.
    for (char d : Compass) {
        const TLumoCell* nb = cell->GetNeighbour(d);
        if (nb && nb->HasLumoOf(p))
            return ChoiceAdd;
    }
    return ChoiceRefused;
}

// The push of a wholly owned cell, depth first: the whole walk below the
// northern neighbour is done before the eastern one is looked at, so later
// branches see what earlier ones changed. The strength passed on is the depth.
void TDispatcher::Spread(TLumoCell* cell, int depth)
{
    const int p = CurrentSeat.Value;
    if (!cell->IsJunction()) {
        const int loss = 3 - depth;
        GameArea->SetCellSlots(cell, 0, loss);
        Lumos[p - 1] -= loss;
    }
    cell->Visited = 1;

    for (char d : Compass) {
        TLumoCell* nb = cell->GetNeighbour(d);
        if (!nb || nb->Visited == 1 || nb->OwnerSet == 1)
            continue;
        if (nb->IsWhollyOwnedBy(p)) {
            if (depth < 3 && !nb->IsDeadEnd(d))
                Spread(nb, depth + 1);
            continue;
        }
        if (nb->IsJunction()) {
            // The push reaches a junction in one stroke, so a junction never
            // holds fewer than three; a full one, of any seat, is left alone.
            if (!nb->IsFull()) {
                GameArea->SetCellSlots(nb, p, 3);
                Lumos[p - 1] += 3;
            }
        } else {
            const int k = nb->CountForeignLumos(p);
            if (k > depth) {
                const int q = nb->Slots[0];
                GameArea->SetCellSlots(nb, -1, depth);
                Lumos[q - 1] -= depth;
            } else if (k >= 1) {
                const int q = nb->Slots[0];
                Lumos[q - 1] -= k;
                GameArea->SetCellSlots(nb, -1, k);
                GameArea->PlaySound(GameArea->SoundDel);
                GameArea->SetCellSlots(nb, p, depth - k + 1);
                Lumos[p - 1] += depth - k + 1;
            } else {
                const int j = nb->CountLumosOf(p);
                if (j + depth >= 3) {
                    GameArea->SetCellSlots(nb, p, 3);
                    Lumos[p - 1] += 3 - j;
                } else {
                    GameArea->SetCellSlots(nb, p, j + depth);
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
