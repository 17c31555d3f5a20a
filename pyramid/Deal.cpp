// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidGame.h"

#include "Random.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pyramid {

namespace {

constexpr int RankPairs = 6; // Ace-Queen, 2-Jack, 3-10, 4-9, 5-8, 6-7
constexpr int Suits = 4;
constexpr int KingSteps = RankPairs * Suits; // the Kings follow the 24 pairs
// Any value but EMPTY reads as filled; the sentinels beside each pyramid row
// make the first and last cell of a row open the first and last of the next.
constexpr std::uint8_t Sentinel = 0;

std::uint8_t Slot(int suit, int rank)
{
    return static_cast<std::uint8_t>(suit * 13 + rank - 1);
}

} // namespace

std::uint32_t PyramidGame::Draw(std::uint32_t n)
{
    ++DealDraws;
    return Random(n);
}

void PyramidGame::BuildSteps()
{
    for (int p = 0; p < RankPairs; ++p) {
        const int lowRank = p + 1;
        const int highRank = KingRank - lowRank;
        std::uint8_t pool[Suits] = {0, 1, 2, 3};
        // Low cards from spades down to clubs, each matched to a high card of a
        // suit drawn from those still in the pool: a random permutation.
        for (int k = Suits - 1; k >= 0; --k) {
            DealStep& step = Steps[Suits * p + k];
            step.Card1 = Slot(k, lowRank);
            const std::uint32_t r = Draw(static_cast<std::uint32_t>(k + 1));
            step.Card2 = Slot(pool[r], highRank);
            pool[r] = pool[k];
        }
    }
    for (int j = 0; j < Suits; ++j)
        Steps[KingSteps + j] = {Slot(j, KingRank), EMPTY};
    for (int n = StepCount - 1; n >= 0; --n) {
        const std::uint32_t r = Draw(static_cast<std::uint32_t>(n + 1));
        std::swap(Steps[r], Steps[n]);
    }
}

void PyramidGame::SeedOpenLists()
{
    OpenList[PyramidList][1] = {1, 1};
    OpenCount[PyramidList] = 1;
    for (int col = 1; col <= StockColumns; ++col)
        OpenList[StockList][col] = {StockFirstRow, static_cast<std::uint8_t>(col)};
    OpenCount[StockList] = StockColumns;
}

void PyramidGame::ClearBoard()
{
    for (int row = 1; row <= StockLastRow; ++row)
        std::fill(&Board[row][1], &Board[row][BoardCols], EMPTY);
    for (int row = 1; row <= PyramidRows; ++row) {
        Board[row][0] = Sentinel;
        Board[row][row + 1] = Sentinel;
    }
}

bool PyramidGame::PickCell(Cell& cell)
{
    const std::uint8_t pyramidCount = OpenCount[PyramidList];
    const std::uint8_t stockCount = OpenCount[StockList];
    if (pyramidCount == 0 && stockCount == 0)
        return false;
    int list;
    if (stockCount == 0)
        list = PyramidList;
    else if (pyramidCount == 0)
        list = StockList;
    else
        list = static_cast<int>(Draw(2)) + PyramidList; // an even chance whatever the lengths
    std::uint8_t& count = OpenCount[list];
    const std::uint32_t j = Draw(count) + 1; // drawn even when only one cell is open
    cell = OpenList[list][j];
    OpenList[list][j] = OpenList[list][count];
    --count;
    return true;
}

void PyramidGame::AddOpenCell(std::uint8_t row, std::uint8_t col)
{
    // A newly opened cell lies in the area of the card that opened it.
    const int list = row / StockFirstRow + PyramidList;
    std::uint8_t& count = OpenCount[list];
    ++count;
    OpenList[list][count] = {row, col};
}

void PyramidGame::OpenCells(std::uint8_t row, std::uint8_t col)
{
    if (row >= 1 && row < PyramidRows) {
        // A pyramid cell opens when the second of the two cells under it is filled.
        if (Board[row][col - 1] != EMPTY)
            AddOpenCell(row + 1, col);
        if (Board[row][col + 1] != EMPTY)
            AddOpenCell(row + 1, static_cast<std::uint8_t>(col + 1));
    } else if (row == StockFirstRow || row == StockFirstRow + 1) {
        AddOpenCell(row + 1, col);
    }
}

bool PyramidGame::PlaceStep(int i)
{
    const DealStep step = Steps[i];
    // Both cells are picked before either card goes down: a cell opened by one
    // card of the pair would lie on it, and the two could never be free together.
    Cell cellA;
    if (!PickCell(cellA))
        return false;
    if (step.Card2 != EMPTY) {
        Cell cellB;
        if (!PickCell(cellB))
            return false;
        // Card2 first: the cells it opens enter the lists ahead of Card1's.
        PlaceCard(cellB.Row, cellB.Col, step.Card2);
        OpenCells(cellB.Row, cellB.Col);
    }
    PlaceCard(cellA.Row, cellA.Col, step.Card1);
    OpenCells(cellA.Row, cellA.Col);
    return true;
}

bool PyramidGame::RunDealAttempt()
{
    BuildSteps();
    SeedOpenLists();
    ClearBoard();
    for (int i = 0; i < StepCount; ++i) {
        if (!PlaceStep(i))
            return false;
    }
    return true;
}

void PyramidGame::MakeDeal()
{
    DealDraws = 0;
    DealAttempts = 0;
    // About one attempt in ten runs out of open cells for the second card of a
    // pair; it is simply dropped, and the next draws new steps.
    do {
        ++DealAttempts;
    } while (!RunDealAttempt());
    for (int row = 1; row <= PyramidRows; ++row)
        Board[row][row + 1] = EMPTY;
    std::memcpy(BoardBackup, Board, sizeof(Board));
}

} // namespace pyramid
