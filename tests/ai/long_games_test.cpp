#include <gtest/gtest.h>

#include "tests/ai/whole_games.h"
#include "tests/board/game_harness.h"

namespace {

const int Sizes[5][2] = {{5, 7}, {7, 9}, {9, 11}, {11, 15}, {15, 19}};

bool Check(const TGameOutcome& outcome, const TWholeGame& setup, unsigned seed)
{
    if (outcome.Broken.empty() && outcome.Ended)
        return true;
    ADD_FAILURE() << setup.Rows << "x" << setup.Columns << ", " << setup.Seats << " seats, level " << setup.Level
                  << ", seed " << seed << ": "
                  << (outcome.Broken.empty() ? "still running after " + std::to_string(outcome.Moves) + " moves"
                                             : outcome.Broken);
    return false;
}

// Every size, two and four seats, every level, the long level-3 games of the
// larger boards included.
TEST(LongRun, EverySetUpPlaysToItsEnd)
{
    TGameHarness game;
    unsigned seed = 100;
    for (auto [rows, columns] : Sizes)
        for (int seats : {2, 4})
            for (int level = 1; level <= 3; ++level) {
                const TWholeGame setup{rows, columns, seats, level};
                Check(PlayWholeGame(game, setup, seed), setup, seed);
                ++seed;
            }
}

// A thousand and more games over every size and seat count, levels 1 and 2
// throughout and level 3 on the two smaller boards, each checked after every
// message.
TEST(LongRun, AThousandGamesKeepTheInvariantsAndEnd)
{
    TGameHarness game;
    int games = 0, failures = 0;
    for (unsigned seed = 1; games < 1000 && failures < 3; ++seed) {
        const auto [rows, columns] = Sizes[seed % 5];
        const int seats = (seed / 5) % 2 ? 4 : 2;
        int level = static_cast<int>((seed / 10) % 3) + 1;
        if (level == 3 && rows > 7)
            level = 1 + static_cast<int>(seed % 2);
        const TWholeGame setup{rows, columns, seats, level};
        failures += !Check(PlayWholeGame(game, setup, 1000 + seed), setup, 1000 + seed);
        ++games;
    }
    EXPECT_EQ(games, 1000);
}

}  // namespace
