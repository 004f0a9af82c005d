#pragma once

// The board sizes the game offers, rows by columns, smallest first. A size
// fits the board view and the panel only on a screen at least MinScreenWidth
// pixels wide; the new game dialog marks the larger ones with the screen they
// need (MinScreenWidth x MinScreenHeight) where the screen is narrower.
struct TBoardSize {
    int Rows, Columns;
    int MinScreenWidth, MinScreenHeight;
};

inline constexpr TBoardSize BoardSizes[] = {
    {5, 7, 0, 0}, {7, 9, 0, 0}, {9, 11, 0, 0}, {11, 15, 800, 600}, {15, 19, 1024, 768},
};

// The largest board, which the computer player's tables and the panel hold.
inline constexpr int MaxRows = [] {
    int rows = 0;
    for (const TBoardSize& size : BoardSizes)
        rows = size.Rows > rows ? size.Rows : rows;
    return rows;
}();
inline constexpr int MaxColumns = [] {
    int columns = 0;
    for (const TBoardSize& size : BoardSizes)
        columns = size.Columns > columns ? size.Columns : columns;
    return columns;
}();
