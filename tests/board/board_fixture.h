#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/lumo_cell.h"

class TGameArea;
class TBoard;

// A board position drawn as text, one line per row, one token per cell:
//   .       an empty ordinary cell
//   1 11 111  one, two or three lumos of seat 1 in slots 1.. (any seat 1-4;
//           '-' leaves a slot empty, so "1-1" is a gap)
//   J J222  a junction, empty or holding lumos
//   *111    an owner-set cell
// Blank lines and surrounding spaces are ignored.
struct TFixtureCell {
    int Slots[3] = {-1, -1, -1};
    bool Junction = false;
    bool OwnerSet = false;
};

struct TFixtureGrid {
    int Rows = 0;
    int Columns = 0;
    std::vector<TFixtureCell> Cells;   // row-major
    const TFixtureCell& At(int column, int row) const { return Cells[(row - 1) * Columns + (column - 1)]; }
};

// Parses the text; a malformed fixture fails the running test and gives an
// empty grid.
TFixtureGrid ParseFixture(const std::string& text);

void ApplyFixtureCell(TLumoCell& cell, const TFixtureCell& fixtureCell);

// Linked cells without a window, for the cell tests.
class TCellGrid {
public:
    explicit TCellGrid(const std::string& text);
    TLumoCell* At(int column, int row);
    int Rows() const { return Grid.Rows; }
    int Columns() const { return Grid.Columns; }

private:
    TFixtureGrid Grid;
    std::vector<std::unique_ptr<TLumoCell>> Cells;
};

// Builds a board of the fixture's size on the game area and writes the
// fixture's cells into it directly (no sound, no counts); junctions are
// exactly those of the fixture.
void LoadFixture(TGameArea& area, const std::string& text);

// A board of the fixture's size holding the fixture's cells; junctions are
// exactly those of the fixture. No window is involved.
std::unique_ptr<TBoard> FixtureBoard(const std::string& text);

// The board as fixture text, for readable failure messages and comparisons,
// and a fixture written the same way, one blank between cells.
std::string DescribeBoard(TGameArea& area);
std::string DescribeBoard(const TBoard& board);
std::string DescribeFixture(const std::string& text);
