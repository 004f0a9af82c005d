/*
 * Plays one game between computer seats by pumping messages one at a time and comparing the board
 * before and after each. The first broken rule ends the game early, with its description and a
 * picture of the board in the outcome. Otherwise play goes on until the dispatcher stops running
 * or the message limit is reached, and only the former counts as ended.
 */
#include "tests/ai/whole_games.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "rules/dispatcher.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

struct TCellState {
    int32_t Slots[3];
    uint8_t OwnerSet;
    bool operator==(const TCellState&) const = default;
};

void Snapshot(TGameArea& area, std::vector<TCellState>& cells)
{
    cells.clear();
    for (TCellPos* pos = area.FirstPos; pos; pos = pos->Next)
        cells.push_back({{pos->Cell->Slots[0], pos->Cell->Slots[1], pos->Cell->Slots[2]}, pos->Cell->OwnerSet});
}

}  // namespace

TGameOutcome PlayWholeGame(TGameHarness& game, const TWholeGame& setup, unsigned seed, int messageLimit)
{
    TGameOutcome outcome;
    // The sizes and seat counts must be set before BuildBoard, which builds from them.
    game.Area->Rows = setup.Rows;
    game.Area->Columns = setup.Columns;
    game.Area->HumanPlayers = 0;
    game.Area->ComputerPlayers = setup.Seats;
    game.Area->BuildBoard();
    game.Dispatcher->Level = setup.Level;
    game.Dispatcher->ResetPanel();
    game.Dispatcher->NewGame();
    TGameHarness::FlushDeletes();   // the players of the last game
    game.Dispatcher->Random.Seed(seed);   // the players seeded from the clock; make the game repeatable

    // Every message is followed by the checks: a turn request changes
    // nothing, a choice is a move.
    std::vector<TCellState> before, after;
    Snapshot(*game.Area, before);
    while (game.Dispatcher->Running && outcome.Messages < messageLimit) {
        game.PumpOnce();
        ++outcome.Messages;
        Snapshot(*game.Area, after);
        std::string broken = CheckBoardInvariants(*game.Area, *game.Dispatcher);
        if (after != before) {
            ++outcome.Moves;
            // The index follows the area's cell list, row by row: on a board 7 columns wide, cell
            // 9 is column 3, row 2. Losing the OwnerSet mark counts as a change too.
            for (std::size_t i = 0; i < after.size(); ++i)
                if (before[i].OwnerSet && !(after[i] == before[i]))
                    broken += "owner-set cell " + std::to_string(i) + " changed\n";
        }
        if (!broken.empty()) {
            outcome.Broken = broken + DescribeBoard(*game.Area);
            return outcome;
        }
        // The new state becomes the one to compare with next; Snapshot clears the other vector
        // before refilling it.
        std::swap(before, after);
    }
    outcome.Ended = game.Dispatcher->Running == 0;
    return outcome;
}
