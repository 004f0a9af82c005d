/*
 * Checks single cells and small linked grids without any window: links by letter, slot counts, and
 * the two questions a search asks, whether a cell is enclosed and whether it is a dead end. The
 * grids come from text fixtures, and marks such as Visited or OwnerSet are then set by hand where
 * a case needs them.
 */
#include <gtest/gtest.h>

#include "board/cell_pos.h"
#include "board/lumo_cell.h"
#include "tests/board/board_fixture.h"

namespace {

TEST(TLumoCell, FreshCellIsEmptyAndAlreadyDrawn)
{
    const TLumoCell cell;
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_FALSE(cell.IsFull());
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(cell.HasForeignLumo(p)) << p;
    // Drawn and current slots agree from the start, so a comparison of the two finds no difference
    // to paint.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cell.DrawnSlots[i], cell.Slots[i]);
    EXPECT_EQ(cell.Kind, TLumoCell::PlainKind);
    EXPECT_EQ(cell.OwnerSet, 0);
    EXPECT_EQ(cell.Visited, 0);
    EXPECT_EQ(cell.HasCursor, 0);
    EXPECT_EQ(cell.Pos, nullptr);
}

TEST(TLumoCell, OnlyTheFourCapitalLettersNameALink)
{
    TLumoCell cell, other;
    for (char dir : {'N', 'E', 'S', 'W'}) {
        cell.SetNeighbour(dir, &other);
        EXPECT_EQ(cell.GetNeighbour(dir), &other) << dir;
        cell.SetNeighbour(dir, nullptr);
    }
    // Linking the cell to itself gives a value that is neither null nor the other cell. A lookup
    // that wrongly accepts a letter returns the cell, and a wrong write replaces it.
    cell.North = cell.East = cell.South = cell.West = &cell;
    for (char dir : {'n', 'e', 's', 'w', 'X', '\0', static_cast<char>(0xCE)}) {
        EXPECT_EQ(cell.GetNeighbour(dir), nullptr) << dir;
        cell.SetNeighbour(dir, &other);
    }
    EXPECT_EQ(cell.North, &cell);
    EXPECT_EQ(cell.East, &cell);
    EXPECT_EQ(cell.South, &cell);
    EXPECT_EQ(cell.West, &cell);
}

TEST(TLumoCell, SlotCountsAlwaysAddUpToThree)
{
    TCellGrid grid(". 1 22 333 1-2 -4- 44 J111 *222");
    for (int column = 1; column <= grid.Columns(); ++column) {
        const TLumoCell* cell = grid.At(column, 1);
        int empty = 0;
        for (int value : cell->Slots)
            empty += value == -1;
        // For 1-2 and seat 1 this is one own, one foreign and one empty slot; for seat 3 it is
        // none, two and one.
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(cell->CountLumosOf(p) + cell->CountForeignLumos(p) + empty, 3) << column << " for " << p;
    }
    const TLumoCell* mixed = grid.At(5, 1);
    EXPECT_TRUE(mixed->HasLumoOf(1));
    EXPECT_TRUE(mixed->HasForeignLumo(1));
    EXPECT_EQ(mixed->CountForeignLumos(3), 2);
    EXPECT_TRUE(grid.At(4, 1)->IsWhollyOwnedBy(3));
    EXPECT_FALSE(grid.At(3, 1)->IsWhollyOwnedBy(2));
    EXPECT_TRUE(grid.At(4, 1)->IsFull());
    EXPECT_FALSE(grid.At(3, 1)->IsFull());
}

TEST(TLumoCell, CornerWithBothNeighboursWhollyTheHoldersIsEnclosed)
{
    TCellGrid grid(R"(
        111 111 .
        111 .   .
    )");
    // The northern and western links are null at this corner, and a missing neighbour does not
    // count against the cell.
    EXPECT_TRUE(grid.At(1, 1)->IsEnclosed());
    EXPECT_FALSE(grid.At(2, 1)->IsEnclosed());   // its eastern and southern neighbours are empty
}

TEST(TLumoCell, JunctionNeighbourPassesWhenFullOrOwnerSet)
{
    struct Case {
        const char* junction;
        bool enclosed;
    };
    for (auto c : {Case{"J222", true}, {"J111", true}, {"J22", false}, {"J", false}}) {
        // With two cells in one row, the left one has a single neighbour, so the answer depends on
        // the junction alone.
        TCellGrid grid(std::string("111 ") + c.junction);
        EXPECT_EQ(grid.At(1, 1)->IsEnclosed(), c.enclosed) << c.junction;
    }
    TCellGrid ownerSet("111 *222");
    EXPECT_TRUE(ownerSet.At(1, 1)->IsEnclosed());
    TCellGrid ownerSetJunction("111 J22");
    // The same two lumos failed above as J22; the owner mark alone makes the neighbour pass.
    ownerSetJunction.At(2, 1)->OwnerSet = 1;
    EXPECT_TRUE(ownerSetJunction.At(1, 1)->IsEnclosed());
    // An ordinary neighbour filled by another seat does not pass, though a junction filled the
    // same way does.
    TCellGrid foreignFull("111 222");
    EXPECT_FALSE(foreignFull.At(1, 1)->IsEnclosed());
}

TEST(TLumoCell, EnclosedAsksForTheHolderInSlotOne)
{
    TCellGrid grid(R"(
        .   222 .
        222 2   222
        .   222 .
    )");
    // The middle cell holds a single lumo, so it need not be full itself; what counts is that its
    // four neighbours are wholly held by seat 2.
    EXPECT_TRUE(grid.At(2, 2)->IsEnclosed());
    TCellGrid foreign("1 222");
    EXPECT_FALSE(foreign.At(1, 1)->IsEnclosed());
}

TEST(TLumoCell, DeadEndIgnoresOnlyTheCellItWasEnteredFrom)
{
    TCellGrid grid(R"(
        .   .   .
        .   111 .
        .   .   .
    )");
    TLumoCell* centre = grid.At(2, 2);
    // Three ways are closed by marking them visited, which leaves the south as the one open way.
    for (char dir : {'N', 'E', 'W'})
        grid.At(2, 2)->GetNeighbour(dir)->Visited = 1;
    // Entered moving north, it came from the south: the southern cell is open,
    // but it is the way back.
    EXPECT_TRUE(centre->IsDeadEnd('N'));
    EXPECT_FALSE(centre->IsDeadEnd('E'));   // back would be west; south stays open
    EXPECT_FALSE(centre->IsDeadEnd('X'));   // no back: all four are looked at
    // An owner-set cell closes a way just as a visited one does, so now all four are shut even
    // with no way back to ignore.
    grid.At(2, 3)->OwnerSet = 1;
    EXPECT_TRUE(centre->IsDeadEnd('X'));
}

TEST(TCellPos, RectangleAndBackLinkFollowColumnAndRow)
{
    TLumoCell cell;
    // The offsets are (3 - 1) * 40 = 80 and (2 - 1) * 40 = 40. The constructor also writes the
    // position into the cell, which is why the cell is not const.
    const TCellPos pos(3, 2, &cell);
    EXPECT_EQ(pos.Left, 80);
    EXPECT_EQ(pos.Top, 40);
    EXPECT_EQ(pos.Right, 120);
    EXPECT_EQ(pos.Bottom, 80);
    EXPECT_EQ(pos.Cell, &cell);
    EXPECT_EQ(pos.Next, nullptr);
    EXPECT_EQ(cell.Pos, &pos);
}

}  // namespace
