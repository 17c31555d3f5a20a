// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brute-force readings of the Pyramid board, written from the cover relation
// itself so that they share no code with the rules they check: the playing
// cells, which cells lie on a card, "free" and "a removal is left", each on
// the board it is given. Plain C++ (no Qt), for the rule tests, the chaos test
// and the fuzz target alike; the ones a checker calls after every event
// allocate nothing.
#include "Board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace pyramid::fixture {

constexpr int KingRank = 13; // a King is removed alone
constexpr int PairSum = 13;  // two cards whose ranks add up to this go together

inline Cell C(int row, int col)
{
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
}

inline int Rank(int slot)
{
    return slot % 13 + 1; // the Pyramid deck is never shuffled
}

// The 52 playing cells, row by row: the pyramid's rows 1..7, then the stock.
inline const std::array<Cell, CardCount>& PlayingCells()
{
    static const std::array<Cell, CardCount> cells = [] {
        std::array<Cell, CardCount> all{};
        int n = 0;
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= row; ++col)
                all[n++] = C(row, col);
        for (int row = 8; row <= 10; ++row)
            for (int col = 1; col <= 8; ++col)
                all[n++] = C(row, col);
        return all;
    }();
    return cells;
}

// At most two cells, as a range.
struct CellRun {
    std::array<Cell, 2> Cells{};
    int Count = 0;
    const Cell* begin() const { return Cells.data(); }
    const Cell* end() const { return Cells.data() + Count; }
};

// The cells whose cards lie directly on a card at this cell.
inline CellRun CoveringCells(Cell cell)
{
    if (cell.Row >= 1 && cell.Row <= 6)
        return {{C(cell.Row + 1, cell.Col), C(cell.Row + 1, cell.Col + 1)}, 2};
    if (cell.Row == 8 || cell.Row == 9)
        return {{C(cell.Row + 1, cell.Col)}, 1};
    return {};
}

inline bool Covers(Cell upper, Cell lower)
{
    const CellRun over = CoveringCells(lower);
    return std::find(over.begin(), over.end(), upper) != over.end();
}

inline std::uint8_t At(const BoardTable& board, Cell cell)
{
    return board[cell.Row][cell.Col];
}

// A card is free when every cell lying on it is empty.
inline bool BruteFree(const BoardTable& board, Cell cell)
{
    if (At(board, cell) == EMPTY)
        return false;
    for (Cell over : CoveringCells(cell))
        if (At(board, over) != EMPTY)
            return false;
    return true;
}

inline std::vector<Cell> BruteFreeCells(const BoardTable& board)
{
    std::vector<Cell> cells;
    for (Cell cell : PlayingCells())
        if (BruteFree(board, cell))
            cells.push_back(cell);
    return cells;
}

// The free cards, in cell order, into free; returns how many. (No parameter
// is called "slots": Qt makes that word a macro.)
inline int FreeSlots(const BoardTable& board, std::uint8_t (&free)[CardCount])
{
    int n = 0;
    for (Cell cell : PlayingCells())
        if (BruteFree(board, cell))
            free[n++] = At(board, cell);
    return n;
}

inline int CardsOnBoard(const BoardTable& board)
{
    int n = 0;
    for (Cell cell : PlayingCells())
        n += At(board, cell) != EMPTY;
    return n;
}

// One removal: a King alone (Second is EMPTY), or two cards adding up to 13.
struct Removal {
    std::uint8_t First = EMPTY;
    std::uint8_t Second = EMPTY;
};

// Every removal the free cards allow, in cell order of their first card.
inline std::vector<Removal> Removals(const BoardTable& board)
{
    std::uint8_t free[CardCount];
    const int n = FreeSlots(board, free);
    std::vector<Removal> removals;
    for (int i = 0; i < n; ++i) {
        if (Rank(free[i]) == KingRank)
            removals.push_back({free[i], EMPTY});
        for (int j = i + 1; j < n; ++j)
            if (Rank(free[i]) + Rank(free[j]) == PairSum)
                removals.push_back({free[i], free[j]});
    }
    return removals;
}

inline bool AnyRemovalLeft(const BoardTable& board)
{
    std::uint8_t free[CardCount];
    const int n = FreeSlots(board, free);
    for (int i = 0; i < n; ++i) {
        if (Rank(free[i]) == KingRank)
            return true;
        for (int j = i + 1; j < n; ++j)
            if (Rank(free[i]) + Rank(free[j]) == PairSum)
                return true;
    }
    return false;
}

} // namespace pyramid::fixture
