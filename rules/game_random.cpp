/*
 * Wraps the C library's reentrant generator calls around state held in the object.
 */
#include "rules/game_random.h"

// Data must be zeroed first: initstate_r reads its old state pointer.
TGameRandom::TGameRandom() : State{}, Data{}
{
    // rand() starts as if seeded with 1.
    initstate_r(1, State, sizeof State, &Data);
}

void TGameRandom::Seed(unsigned seed)
{
    srandom_r(seed, &Data);
}

int TGameRandom::Next()
{
    int32_t result = 0;
    random_r(&Data, &result);
    return static_cast<int>(result);
}
