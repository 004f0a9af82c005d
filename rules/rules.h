#pragma once

class TLumoCell;

// What choosing a cell does for a seat, read from the cell and its neighbours
// alone.
class TRules {
public:
    // A TChoice (board/choice.h): refused, spread, add a lumo or set the owner.
    static int ClassifyChoice(const TLumoCell& cell, int seat);
    static bool IsChoosable(const TLumoCell& cell, int seat);
};
