#pragma once

#include <cstdlib>

// The game's own pseudo-random numbers: the placing of computer seats and
// every draw of the computer players. It is the C library's additive generator
// of rand() with a state of its own, so a seed gives the same numbers the
// game always drew from it, and nothing else in the process moves it.
class TGameRandom {
public:
    TGameRandom();
    void Seed(unsigned seed);
    // 0 .. RAND_MAX, as rand() would give after srand(seed).
    int Next();

private:
    char State[128];   // the generator's default state size
    random_data Data;
};
