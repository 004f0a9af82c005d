#include <algorithm>

#include "board/compass.h"
#include "board/lumo_cell.h"
#include "rules/measures.h"

namespace {

// Influence looks through any cell that holds lumos and whose owner is not set.
bool Passable(const TLumoCell* cell)
{
    return !cell->IsEmpty() && cell->OwnerSet == 0;
}

// The compass read as a circle starting at W: index 1..4 are N, E, S, W, and
// an index one step either side is the turn to the left or to the right.
char Cyclic(int index)
{
    static constexpr char Order[4] = {'W', 'N', 'E', 'S'};
    return Order[index % 4];
}

}  // namespace

int TMeasures::Influence(const TLumoCell& cell, int p, char arrival, int depth)
{
    int result = cell.CountLumosOf(p);
    if (depth >= 2)
        return result;

    // At depth 1 a neighbour's Influence is its own count, so it is taken
    // here: the computer player rates every candidate this way at each turn.
    const char back = Opposite(arrival);
    for (char d : Compass) {
        const TLumoCell* nb = cell.GetNeighbour(d);
        if (d != back && nb && Passable(nb))
            result += depth == 1 ? nb->CountLumosOf(p) : Influence(*nb, p, d, depth + 1);
    }

    // A diagonal cell reached through both of its passable sides was counted
    // twice above; take one count away.
    if (depth == 0) {
        static constexpr char Pairs[4][2] = {{'N', 'E'}, {'E', 'S'}, {'S', 'W'}, {'W', 'N'}};
        for (const auto& pair : Pairs) {
            const TLumoCell* a = cell.GetNeighbour(pair[0]);
            const TLumoCell* b = cell.GetNeighbour(pair[1]);
            if (a && b && Passable(a) && Passable(b))
                result -= DiagonalTerm(a->GetNeighbour(pair[1]), p);
        }
    }
    return result;
}

int TMeasures::DiagonalTerm(const TLumoCell* cell, int p)
{
    if (!cell || cell->OwnerSet == 1 || cell->HasForeignLumo(p))
        return 0;
    return cell->CountLumosOf(p);
}

int TMeasures::ChainLength(const TLumoCell& cell, int p, char arrival, int depth)
{
    if (!cell.IsWhollyOwnedBy(p))
        return 0;
    int result = 1;
    const char back = Opposite(arrival);

    if (depth == 0) {
        int best = 0;
        for (char d : Compass) {
            if (best >= 2)
                break;
            const TLumoCell* nb = cell.GetNeighbour(d);
            if (d != back && nb)
                best = std::max(best, ChainLength(*nb, p, d, 1));
        }
        result += best;
    }
    if (depth >= 1) {
        for (char d : Compass) {
            const TLumoCell* nb = cell.GetNeighbour(d);
            if (d != back && nb && nb->IsWhollyOwnedBy(p)) {
                ++result;
                break;
            }
        }
    }
    return result;
}

// Whether a spread from the cell would meet another seat's lumos: a short
// look along the paths the push would take, through p's own full cells, at
// most three steps away.
bool TMeasures::ForeignInReach(const TLumoCell& cell, int p)
{
    const auto attackable = [p](const TLumoCell* c) {
        return c->HasForeignLumo(p) && c->OwnerSet == 0 && !c->IsJunction();
    };

    for (int i = 1; i <= 4; ++i) {
        const TLumoCell* x = cell.GetNeighbour(Cyclic(i));
        if (!x)
            continue;
        if (attackable(x))
            return true;
        if (!x->IsWhollyOwnedBy(p))
            continue;
        for (int k = i - 1; k <= i + 1; ++k) {
            const TLumoCell* y = x->GetNeighbour(Cyclic(k));
            if (!y)
                continue;
            if (attackable(y))
                return true;
            if (!y->IsWhollyOwnedBy(p))
                continue;
            // Straight on, or to the right; after W then N the circle goes
            // on to E.
            for (int j = k; j <= k + 1; ++j) {
                const TLumoCell* z = y->GetNeighbour(Cyclic(j));
                if (z && attackable(z))
                    return true;
            }
        }
    }
    return false;
}
