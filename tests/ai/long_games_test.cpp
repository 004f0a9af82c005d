/*
 * Plays a long run of seeded games on one reused harness and reports each one that breaks an
 * invariant or does not finish, with the set-up and seed needed to play it again.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "board/board_sizes.h"

#include "tests/ai/whole_games.h"
#include "tests/board/game_harness.h"

namespace {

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

// A thousand games over every size, seat count and level, each checked
// after every message.
TEST(LongRun, AThousandGamesKeepTheInvariantsAndEnd)
{
    TGameHarness game;
    int games = 0, failures = 0;
    // Stops at the third failure to keep the report short; the count checked after the loop then
    // falls below 1000.
    for (unsigned seed = 1; games < 1000 && failures < 3; ++seed) {
        const auto& [rows, columns, minWidth, minHeight] = BoardSizes[seed % std::size(BoardSizes)];
        const int seats = (seed / 5) % 2 ? 4 : 2;
        // Seats switch every 5 seeds and the level every 10: seed 37 gives 37 / 5 = 7, odd, so 4
        // seats, and 37 / 10 = 3, so level 1.
        const int level = static_cast<int>((seed / 10) % 3) + 1;
        const TWholeGame setup{rows, columns, seats, level};
        failures += !Check(PlayWholeGame(game, setup, 1000 + seed), setup, 1000 + seed);
        ++games;
    }
    EXPECT_EQ(games, 1000);
}

}  // namespace
