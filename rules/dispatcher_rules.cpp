/*
 * Answers choice and spread requests for the seat in CurrentSeat; a spread's steps reach GameArea
 * only after the whole walk.
 */
#include "board/game_area.h"
#include "rules/dispatcher.h"
#include "rules/rules.h"

int TDispatcher::ClassifyChoice(TLumoCell* cell) const
{
    return TRules::ClassifyChoice(*cell, CurrentSeat.Value);
}

void TDispatcher::Spread(TLumoCell* cell, int depth)
{
    std::vector<TSlotStep> steps;
    TGameState::Spread(CurrentSeat.Value, *cell, depth, steps);
    GameArea->ShowSteps(steps);
}
