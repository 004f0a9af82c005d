/*
 * Turns text drawings of a board into cells and back into text. ParseFixture builds a grid of
 * plain fixture cells, and ApplyFixtureCell copies those into linked cells, a game area or a
 * board. The describing functions print a live board or a parsed fixture through the same Token,
 * so the two results can be compared as strings. Rows and columns count from 1, and -1 marks an
 * empty slot.
 */
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "board/board.h"
#include "board/cell_pos.h"
#include "board/game_area.h"

namespace {

// Expects a default-constructed fixtureCell, since '-' and missing slots write nothing and so stay
// -1. "J2-1" sets Junction and gives slots 2, -1, 1.
bool ParseToken(const std::string& token, TFixtureCell& fixtureCell)
{
    std::string slots = token;
    if (!slots.empty() && (slots[0] == 'J' || slots[0] == '*')) {
        fixtureCell.Junction = slots[0] == 'J';
        fixtureCell.OwnerSet = slots[0] == '*';
        slots.erase(0, 1);
    }
    // The prefix is already gone here, so "J." is an empty junction just like "J".
    if (slots == ".")
        slots.clear();
    // Must precede the loop, which indexes the three-element Slots.
    if (slots.size() > 3)
        return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const char c = slots[i];
        if (c >= '1' && c <= '4')
            fixtureCell.Slots[i] = c - '0';
        else if (c != '-')
            return false;
    }
    return true;
}

}  // namespace

TFixtureGrid ParseFixture(const std::string& text)
{
    TFixtureGrid grid;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::string token;
        int columns = 0;
        while (tokens >> token) {
            TFixtureCell fixtureCell;
            if (!ParseToken(token, fixtureCell)) {
                ADD_FAILURE() << "bad fixture token '" << token << "'";
                return {};
            }
            grid.Cells.push_back(fixtureCell);
            ++columns;
        }
        // Skipped before the width check, which would otherwise reject a blank line as a row of 0
        // cells.
        if (columns == 0)
            continue;
        // The first non-blank row fixes the width; At relies on it being the same for every row.
        if (grid.Columns != 0 && columns != grid.Columns) {
            ADD_FAILURE() << "fixture row " << grid.Rows + 1 << " has " << columns << " cells, not " << grid.Columns;
            return {};
        }
        grid.Columns = columns;
        ++grid.Rows;
    }
    return grid;
}

// Sets the drawn slots to match the real ones and clears Visited, but sets no neighbours, so
// TCellGrid can call it before linking.
void ApplyFixtureCell(TLumoCell& cell, const TFixtureCell& fixtureCell)
{
    for (int slot = 1; slot <= 3; ++slot) {
        cell.SetSlot(slot, fixtureCell.Slots[slot - 1]);
        cell.SetDrawnSlot(slot, fixtureCell.Slots[slot - 1]);
    }
    cell.Kind = fixtureCell.Junction ? TLumoCell::JunctionKind : TLumoCell::PlainKind;
    cell.OwnerSet = fixtureCell.OwnerSet ? 1 : 0;
    cell.Visited = 0;
}

TCellGrid::TCellGrid(const std::string& text) : Grid(ParseFixture(text))
{
    // All cells must exist before the linking pass, because At indexes into Cells.
    for (const TFixtureCell& fixtureCell : Grid.Cells) {
        Cells.push_back(std::make_unique<TLumoCell>());
        ApplyFixtureCell(*Cells.back(), fixtureCell);
    }
    for (int row = 1; row <= Grid.Rows; ++row) {
        for (int column = 1; column <= Grid.Columns; ++column) {
            TLumoCell* cell = At(column, row);
            // Linking only north and west, in both directions, joins each adjacent pair once.
            if (row > 1) {
                cell->SetNeighbour('N', At(column, row - 1));
                At(column, row - 1)->SetNeighbour('S', cell);
            }
            if (column > 1) {
                cell->SetNeighbour('W', At(column - 1, row));
                At(column - 1, row)->SetNeighbour('E', cell);
            }
        }
    }
}

TLumoCell* TCellGrid::At(int column, int row)
{
    // Row-major from 1: with 3 columns, column 2 of row 2 is index 4.
    return Cells[(row - 1) * Grid.Columns + (column - 1)].get();
}

void LoadFixture(TGameArea& area, const std::string& text)
{
    const TFixtureGrid grid = ParseFixture(text);
    // On failure this returns at once, leaving the area as it was.
    ASSERT_GT(grid.Rows, 0);
    area.Rows = grid.Rows;
    area.Columns = grid.Columns;
    // Needs the cells in place before the loop overwrites them, junction kinds included.
    area.BuildBoard();
    for (int row = 1; row <= grid.Rows; ++row)
        for (int column = 1; column <= grid.Columns; ++column)
            ApplyFixtureCell(*area.PosAt(column, row)->Cell, grid.At(column, row));
}

std::unique_ptr<TBoard> FixtureBoard(const std::string& text)
{
    const TFixtureGrid grid = ParseFixture(text);
    // ASSERT_GT cannot be used in a function returning a value, so a failed parse carries on with
    // a 1x1 board.
    EXPECT_GT(grid.Rows, 0);
    auto board = std::make_unique<TBoard>(std::max(grid.Rows, 1), std::max(grid.Columns, 1));
    for (int row = 1; row <= grid.Rows; ++row)
        for (int column = 1; column <= grid.Columns; ++column)
            ApplyFixtureCell(*board->CellAt(column, row), grid.At(column, row));
    return board;
}

namespace {

// Trailing empty slots are dropped but gaps kept: 1, -1, 1 gives "1-1" and -1, 2, -1 gives "-2". A
// junction hides the owner mark.
std::string Token(const int slots[3], bool junction, bool ownerSet)
{
    std::string token = junction ? "J" : ownerSet ? "*" : "";
    int last = 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (slots[slot - 1] != -1)
            last = slot;
    for (int slot = 1; slot <= last; ++slot)
        token += slots[slot - 1] == -1 ? '-' : static_cast<char>('0' + slots[slot - 1]);
    return token.empty() ? "." : token;
}

}  // namespace

std::string DescribeBoard(TGameArea& area)
{
    return DescribeBoard(*area.Board);
}

std::string DescribeBoard(const TBoard& board)
{
    std::ostringstream out;
    for (int row = 1; row <= board.Rows; ++row) {
        for (int column = 1; column <= board.Columns; ++column) {
            const TLumoCell* cell = board.CellAt(column, row);
            out << (column > 1 ? " " : "") << Token(cell->Slots, cell->IsJunction(), cell->OwnerSet == 1);
        }
        out << '\n';
    }
    return out.str();
}

// Normalises spelling: "1--" comes out as "1", and blank lines vanish.
std::string DescribeFixture(const std::string& text)
{
    const TFixtureGrid grid = ParseFixture(text);
    std::ostringstream out;
    for (int row = 1; row <= grid.Rows; ++row) {
        for (int column = 1; column <= grid.Columns; ++column) {
            const TFixtureCell& cell = grid.At(column, row);
            out << (column > 1 ? " " : "") << Token(cell.Slots, cell.Junction, cell.OwnerSet);
        }
        out << '\n';
    }
    return out.str();
}
