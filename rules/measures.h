#pragma once

class TLumoCell;

// How a cell stands for a seat, as the computer player weighs its choices.
// They only read the board. Callers start a walk with arrival 'X' (no way
// back) and depth 0.
class TMeasures {
public:
    // The seat's lumos in the cell and in every cell that holds lumos and is
    // not owner-set within two steps of it, each cell counted once.
    static int Influence(const TLumoCell& cell, int seat, char arrival, int depth);
    // The seat's lumos of a diagonal cell that Influence reached both ways;
    // 0 for no cell, an owner-set one or one holding another seat's lumos.
    static int DiagonalTerm(const TLumoCell* cell, int seat);
    // 0 when the seat does not wholly own the cell; otherwise 1 to 3, how long
    // a path of the seat's full cells starts at it.
    static int ChainLength(const TLumoCell& cell, int seat, char arrival, int depth);
    // Whether a spread from the cell would meet another seat's lumos.
    static bool ForeignInReach(const TLumoCell& cell, int seat);
};
