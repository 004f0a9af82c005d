/*
 * Checks the board a game area builds: the row-by-row chain of positions, the links between
 * neighbours, the junction pattern, the start corners, slot changes with their sounds, and the
 * pixel sizes of windows and back buffer. Each test gets a fresh harness with the whole program
 * running, and sets the area's size and rebuilds where the size matters. Expected values stand in
 * the tests as tables or plain numbers, so a mistake in the board code cannot hide in its own
 * arithmetic. Cells are addressed by column, then row, both from 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/board_sizes.h"
#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "platform/bitmap.h"
#include "platform/decorated_frame.h"
#include "platform/memory_dc.h"
#include "platform/sound_sink.h"
#include "tests/board/board_fixture.h"
#include "tests/board/game_harness.h"

namespace {

// The size is given rows first, but each junction is a {column, row} pair: in the 5 by 7 board {4,
// 3} is the middle cell.
struct Size {
    int rows, columns;
    std::set<std::pair<int, int>> junctions;
};

// The junctions each size of the game must have, worked out by hand.
const Size Sizes[] = {
    {5, 7, {{4, 3}, {2, 2}, {6, 2}, {2, 4}, {6, 4}}},
    {7, 9, {{5, 4}, {3, 3}, {7, 3}, {3, 5}, {7, 5}}},
    {9, 11, {{6, 5}, {3, 4}, {9, 4}, {3, 6}, {9, 6}, {2, 3}, {10, 3}, {2, 7}, {10, 7}}},
    {11, 15, {{8, 6}, {5, 4}, {11, 4}, {5, 8}, {11, 8}, {3, 3}, {13, 3}, {3, 9}, {13, 9}}},
    {15, 19, {{10, 8}, {6, 6}, {14, 6}, {6, 10}, {14, 10}, {4, 4}, {16, 4}, {4, 12}, {16, 12}}},
};

class GameAreaBoard : public ::testing::Test {
protected:
    // BuildBoard takes no arguments, so the size has to be in the area before the call. Pointers
    // to cells should be fetched again after it.
    void Build(int rows, int columns)
    {
        game.Area->Rows = rows;
        game.Area->Columns = columns;
        game.Area->BuildBoard();
    }
    TGameHarness game;
};

TEST_F(GameAreaBoard, EverySizeIsLinkedRowByRowWithoutWrapping)
{
    for (const TBoardSize& offered : BoardSizes) {
        SCOPED_TRACE(testing::Message() << offered.Rows << "x" << offered.Columns);
        const Size* expected = nullptr;
        // Leaves expected null when the game offers a size the table lacks, so adding a board size
        // makes this test fail until its junctions are listed.
        for (const Size& s : Sizes)
            if (s.rows == offered.Rows && s.columns == offered.Columns)
                expected = &s;
        ASSERT_NE(expected, nullptr) << "a size without its junctions above";
        const Size& size = *expected;
        Build(size.rows, size.columns);
        // column and row are counted independently of the board while the chain is followed, so
        // they tell where each position ought to be.
        int count = 0, column = 1, row = 1;
        for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next, ++count) {
            const TLumoCell* cell = pos->Cell;
            ASSERT_EQ(cell->Pos, pos);
            // Cells are 40 pixels square: column 7, row 5 must start at 240, 160.
            EXPECT_EQ(pos->Left, (column - 1) * 40);
            EXPECT_EQ(pos->Top, (row - 1) * 40);
            // Comparing two truth values checks both directions at once: the link is missing on
            // the edge and present everywhere else.
            EXPECT_EQ(cell->North == nullptr, row == 1);
            EXPECT_EQ(cell->South == nullptr, row == size.rows);
            EXPECT_EQ(cell->West == nullptr, column == 1);
            EXPECT_EQ(cell->East == nullptr, column == size.columns);
            // Checking East against West and South against North covers every inner link both
            // ways, so the other two directions need no check of their own.
            if (cell->East) {
                EXPECT_EQ(cell->East->West, cell);
            }
            if (cell->South) {
                EXPECT_EQ(cell->South->North, cell);
            }
            EXPECT_EQ(game.Area->PosAt(column, row), pos);
            EXPECT_EQ(cell->IsJunction(), size.junctions.count({column, row}) == 1) << column << "," << row;
            // After the last column the expected place moves to the start of the next row, which
            // is the order the chain must have.
            if (++column > size.columns) {
                column = 1;
                ++row;
            }
        }
        // Catches a chain that ends early or runs on: 35 positions for 5 by 7.
        EXPECT_EQ(count, size.rows * size.columns);
        EXPECT_EQ(game.Area->FirstCell, game.Area->FirstPos->Cell);
        // Walks each row by its East links alone. After columns - 1 steps it must stand on the
        // last cell with nothing further east, not on the first cell of the next row.
        for (int r = 1; r <= size.rows; ++r) {
            const TLumoCell* cell = game.Area->PosAt(1, r)->Cell;
            for (int step = 1; step < size.columns; ++step)
                cell = cell->East;
            EXPECT_EQ(cell, game.Area->PosAt(size.columns, r)->Cell);
            EXPECT_EQ(cell->East, nullptr);
        }
    }
}

TEST_F(GameAreaBoard, CornersOfTheSmallestBoardHaveTwoLinks)
{
    Build(5, 7);
    const TLumoCell* topRight = game.Area->PosAt(7, 1)->Cell;
    EXPECT_EQ(topRight->North, nullptr);
    EXPECT_EQ(topRight->East, nullptr);
    EXPECT_NE(topRight->South, nullptr);
    EXPECT_NE(topRight->West, nullptr);
    const TLumoCell* bottomLeft = game.Area->PosAt(1, 5)->Cell;
    EXPECT_EQ(bottomLeft->South, nullptr);
    EXPECT_EQ(bottomLeft->West, nullptr);
}

// Seat 2 gets the bottom left corner (1, 5) with two seats, but the bottom right (7, 5) with three
// or four. Persons and computers count alike, so 1 + 1 and 0 + 2 give the same corner.
TEST_F(GameAreaBoard, SeatTwoStartsBottomLeftOnlyInATwoSeatGame)
{
    Build(5, 7);
    struct Case {
        int humans, computers, seat, column, row;
    };
    // Only the first element names Case; that is enough for the list's type to be deduced, and the
    // others follow with bare braces.
    for (auto c : {Case{1, 1, 1, 7, 1}, {1, 1, 2, 1, 5}, {0, 2, 2, 1, 5}, {2, 2, 2, 7, 5}, {1, 3, 3, 1, 5},
                   {0, 4, 4, 1, 1}, {2, 1, 2, 7, 5}}) {
        game.Area->HumanPlayers = c.humans;
        game.Area->ComputerPlayers = c.computers;
        // StartCorner answers through these references. Zero is no valid column or row, so an
        // output left unset fails the comparison.
        int column = 0, row = 0;
        game.Area->StartCorner(c.seat, column, row);
        EXPECT_EQ(std::make_pair(column, row), std::make_pair(c.column, c.row))
            << c.humans + c.computers << " seats, seat " << c.seat;
    }
}

TEST_F(GameAreaBoard, SetCellSlotsSetsRemovesAndOwnerMarksWithItsSounds)
{
    game.App.PlaySounds = true;
    // before and after are fixture text for the first cell; a null sound means the call must be
    // silent.
    struct Case {
        const char* before;
        int value, count;
        const char* after;
        const char* sound;
    };
    // The value selects the action: -1 removes with a sound, 0 removes silently, 5 sets the owner
    // mark whatever the count, and a seat number fills slots from the first, so 3 once over "22"
    // gives "32". A seat number with count 0 changes nothing but still sounds.
    for (auto c : {Case{".", 2, 2, "22", "IDWAV_LUMOSET"}, {"11", -1, 1, "1", "IDWAV_LUMODEL"},
                   {"11", 0, 1, "1", nullptr}, {"1-1", -1, 1, "1", "IDWAV_LUMODEL"},
                   {"111", 0, 2, "1", nullptr}, {"22", 3, 1, "32", "IDWAV_LUMOSET"},
                   {"111", 5, 0, "*111", "IDWAV_LUMOOWNERSET"}, {"111", 5, 3, "*111", "IDWAV_LUMOOWNERSET"},
                   {"2", 2, 0, "2", "IDWAV_LUMOSET"}}) {
        // The second, empty cell shows that the call leaves its neighbour alone. Sounds are
        // cleared after loading, so that only those of the call below are counted.
        LoadFixture(*game.Area, std::string(c.before) + " .");
        ClearRecordedSounds();
        game.Area->SetCellSlots(game.Area->FirstCell, c.value, c.count);
        EXPECT_EQ(DescribeBoard(*game.Area), std::string(c.after) + " .\n") << c.before << " " << c.value;
        const auto sounds = RecordedSounds();
        if (c.sound) {
            // The size must be asserted before sounds[0] is read, since an empty list has no first
            // element.
            ASSERT_EQ(sounds.size(), 1u) << c.before << " " << c.value;
            EXPECT_EQ(sounds[0].Name, c.sound);
        } else {
            EXPECT_TRUE(sounds.empty()) << c.before << " " << c.value;
        }
    }
}

TEST_F(GameAreaBoard, NoBoardSoundWhenSoundsAreOff)
{
    game.App.PlaySounds = false;
    ClearRecordedSounds();
    // Setting and removing would each make a sound if PlaySounds were on.
    game.Area->SetCellSlots(game.Area->FirstCell, 1, 1);
    game.Area->SetCellSlots(game.Area->FirstCell, -1, 1);
    EXPECT_TRUE(RecordedSounds().empty());
}

TEST_F(GameAreaBoard, RebuildStartsFreshAndForgetsTheCursors)
{
    Build(5, 7);
    // Leaves a trace in everything a rebuild has to reset. The second Build uses the same size, so
    // the reset cannot depend on the size having changed.
    game.Area->SetCellSlots(game.Area->FirstCell, 1, 3);
    game.Area->FirstCell->Visited = 1;
    game.Area->PlayerCursor[0] = game.Area->FirstCell;
    game.Area->CursorCell = game.Area->FirstCell;
    Build(5, 7);
    EXPECT_TRUE(game.Area->FirstCell->IsEmpty());
    EXPECT_EQ(game.Area->FirstCell->Visited, 0);
    EXPECT_EQ(game.Area->CursorCell, nullptr);
    for (TLumoCell* cursor : game.Area->PlayerCursor)
        EXPECT_EQ(cursor, nullptr);
}

TEST_F(GameAreaBoard, ClearVisitedClearsEveryCell)
{
    Build(7, 9);
    // Marks all 63 cells first, so a clear that skips a single one is noticed.
    for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next)
        pos->Cell->Visited = 1;
    game.Area->ClearVisited();
    for (TCellPos* pos = game.Area->FirstPos; pos; pos = pos->Next)
        EXPECT_EQ(pos->Cell->Visited, 0);
}

TEST_F(GameAreaBoard, LargestBoardFillsTheBackBufferAndSizesTheWindows)
{
    Build(15, 19);
    TRect client;
    game.Area->GetClientRect(client);
    // 19 columns of 40 pixels make 760, and 15 rows make 600. The window adds 6 pixels in each
    // direction for its border.
    EXPECT_EQ(client.Width(), 760);
    EXPECT_EQ(client.Height(), 600);
    TRect area = game.Area->GetWindowRect();
    EXPECT_EQ(area.Width(), 766);
    EXPECT_EQ(area.Height(), 606);
    // The board, the 120-pixel panel and four 4-pixel frame widths.
    EXPECT_EQ(game.Frame->GetWindowRect().Width(), 880 + 16);
    // Right and Bottom lie one past the last pixel: column 19 starts at 720 and ends at 760, the
    // client width.
    EXPECT_EQ(game.Area->PosAt(19, 15)->Right, 760);
    EXPECT_EQ(game.Area->PosAt(19, 15)->Bottom, 600);
}

TEST_F(GameAreaBoard, BackBufferFollowsTheBoardInUseAndHoldsEveryCell)
{
    // Smallest, largest, smallest again: each board's far corner cell is
    // drawn in the back buffer like its first one (both plain cells).
    for (auto [rows, columns] : {std::pair{5, 7}, {15, 19}, {5, 7}}) {
        Build(rows, columns);
        const TBitmap& back = *game.Area->BackBufferBitmap;
        EXPECT_EQ(back.Width(), columns * 40) << rows;
        EXPECT_EQ(back.Height(), rows * 40) << rows;
        const TCellPos* last = game.Area->PosAt(columns, rows);
        // Samples the middle of a 40-pixel cell, for the 5 by 7 board at 260, 180. A buffer too
        // small for the board gives CLR_INVALID there, which is ruled out first because two
        // invalid pixels would compare equal.
        const COLORREF corner = game.Area->BackBuffer->GetPixel(last->Left + 20, last->Top + 20);
        EXPECT_NE(corner, CLR_INVALID) << rows;
        EXPECT_EQ(corner, game.Area->BackBuffer->GetPixel(20, 20)) << rows;
    }
}

}  // namespace
