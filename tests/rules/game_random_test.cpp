#include <gtest/gtest.h>

#include <cstdlib>

#include "rules/game_random.h"

namespace {

// Seeded self-play logs stay what they were only while the game's generator
// draws exactly what rand() drew after srand with the same seed.
TEST(GameRandom, DrawsWhatTheLibraryGeneratorDrewForTheSameSeed)
{
    for (unsigned seed : {1u, 4242u, 0u, 4294967295u}) {
        TGameRandom random;
        random.Seed(seed);
        std::srand(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(random.Next(), std::rand()) << "seed " << seed << " draw " << i;
    }
}

TEST(GameRandom, IsNotMovedByOtherDrawsInTheProcess)
{
    TGameRandom mine, reference;
    mine.Seed(99);
    reference.Seed(99);
    for (int i = 0; i < 100; ++i) {
        std::srand(static_cast<unsigned>(i));
        (void)std::rand();
        TGameRandom other;
        other.Seed(7);
        (void)other.Next();
        ASSERT_EQ(mine.Next(), reference.Next()) << i;
    }
}

}  // namespace
