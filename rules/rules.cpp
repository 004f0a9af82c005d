/*
 * Decides what a seat's choice of a cell does by tests in a fixed order, where the first match
 * wins and nothing is changed.
 */
#include "rules/rules.h"

#include "board/choice.h"
#include "board/compass.h"
#include "board/lumo_cell.h"

int TRules::ClassifyChoice(const TLumoCell& cell, int p)
{
    if (cell.IsJunction() || cell.OwnerSet == 1)
        return ChoiceRefused;
    if (cell.HasForeignLumo(p))
        return ChoiceRefused;
    // Must precede the HasLumoOf test, which a wholly owned cell would also pass and so be classed
    // as an add.
    if (cell.IsWhollyOwnedBy(p))
        return cell.IsEnclosed() ? ChoiceSetOwner : ChoiceSpread;
    if (cell.HasLumoOf(p))
        return ChoiceAdd;
    // Any neighbour of p's counts, junctions and owner-set cells included.
    for (char d : Compass) {
        const TLumoCell* nb = cell.GetNeighbour(d);
        if (nb && nb->HasLumoOf(p))
            return ChoiceAdd;
    }
    return ChoiceRefused;
}

bool TRules::IsChoosable(const TLumoCell& cell, int seat)
{
    return ClassifyChoice(cell, seat) != ChoiceRefused;
}
