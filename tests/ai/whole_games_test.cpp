/*
 * Plays complete games between computer seats and fails when one breaks a board invariant, makes
 * no move or does not finish. Both tests pass the outcome of PlayWholeGame to ExpectEnded, and the
 * second then counts the sounds requested during its game.
 */
#include <gtest/gtest.h>

#include "board/board_sizes.h"
#include "platform/sound_sink.h"
#include "tests/ai/whole_games.h"
#include "tests/board/game_harness.h"

namespace {

void ExpectEnded(const TGameOutcome& outcome)
{
    // This assertion leaves ExpectEnded alone, so after a broken game the loop over sizes still
    // goes on to the next one.
    ASSERT_TRUE(outcome.Broken.empty()) << outcome.Broken;
    EXPECT_TRUE(outcome.Ended) << "still running after " << outcome.Moves << " moves";
    EXPECT_GT(outcome.Moves, 0);
}

// Every size with two and four seats, at every level.
TEST(WholeGames, ComputerPlayersPlayToTheEndKeepingTheInvariants)
{
    TGameHarness game;
    unsigned seed = 1;
    for (const auto& [rows, columns, minWidth, minHeight] : BoardSizes) {
        for (int seats : {2, 4}) {
            for (int level = 1; level <= 3; ++level) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns << ", " << seats << " seats, level "
                                                << level << ", seed " << seed);
                ExpectEnded(PlayWholeGame(game, {rows, columns, seats, level}, seed++));
            }
        }
    }
}

TEST(WholeGames, GameWithBoardSoundsOnPlaysToItsEndWithTheirSounds)
{
    TGameHarness game;
    game.App.PlaySounds = true;
    // Drops what earlier games may have recorded, so that the count below belongs to this game.
    ClearRecordedSounds();
    ExpectEnded(PlayWholeGame(game, {5, 7, 4, 2}, 42));
    int sets = 0;
    for (const TSoundRequest& request : RecordedSounds())
        sets += request.Name == "IDWAV_LUMOSET";
    EXPECT_GT(sets, 4);   // at least the first lumos, and every lumo added since
}

}  // namespace
