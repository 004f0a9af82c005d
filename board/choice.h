#pragma once

// What choosing a cell does for the seat to move, as the rules classify it.
// The same codes go to the game observer, and ChoiceSetOwner is also the value
// that TGameArea::SetCellSlots takes to set a cell's owner.
enum TChoice : int {
    ChoiceRefused = -1,
    ChoiceSpread = 0,
    ChoiceAdd = 1,
    ChoiceSetOwner = 5,
};
