#pragma once

#include <vector>

#include "board/slot_step.h"

// What a choice did: the TChoice that applied it, and every change of slots
// in the order it was made.
struct TMoveSteps {
    int Effect = -1;
    std::vector<TSlotStep> Steps;
};
