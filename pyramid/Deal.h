#pragma once
#include "Board.h"

#include <cstdint>

// The deal generator plays a winning game backwards: it decides the 28
// removals first, then puts them back onto an empty table, last removal first,
// each card on a randomly drawn open cell. Removing Steps 27 down to 0 then
// clears the table, so every deal can be won.

// One removal of the winning game: a King alone, or a low card (rank 1..6) and
// the high card (rank 7..12) that brings the pair to 13.
struct DealStep {
    std::uint8_t Card1 = 0;
    std::uint8_t Card2 = EMPTY; // EMPTY in a King's step
    bool operator==(const DealStep&) const = default;
};

constexpr int StepCount = 28;

// The two open lists: cells that are empty, not yet picked, and whose cells
// underneath are all filled. Positions count from 1 up to OpenCount, as in
// the play's free list.
constexpr int PyramidList = 1;
constexpr int StockList = 2;
constexpr int OpenListCapacity = 8; // at most 7 pyramid cells, one per stock column

extern DealStep Steps[StepCount]; // in order of placing; removal goes 27 down to 0
extern Cell OpenList[StockList + 1][OpenListCapacity + 1];
extern std::uint8_t OpenCount[StockList + 1];

// What the last MakeDeal cost: generator draws in all, and attempts (1 when
// the first attempt succeeded). BuildSteps and PickCell also count their draws
// when called on their own.
extern std::uint32_t DealDraws;
extern std::uint32_t DealAttempts;

// Lays out a new winnable deal on Board, copies it to BoardBackup and moves
// every sprite to its cell. Shows nothing and starts no game.
void MakeDeal();

// One attempt: new steps, fresh lists, a cleared board, then every step placed.
// False when a pick found no open cell; the board is then half-built.
bool RunDealAttempt();

// Picks cell A (and cell B for a pair) for step i and places the step's cards.
// False when a pick found no open cell.
bool PlaceStep(int i);

void BuildSteps();    // 52 draws: 24 to match the pairs, 28 to shuffle
void SeedOpenLists(); // the apex; the stock's back row in column order
void ClearBoard();    // playing cells EMPTY, sentinels beside every pyramid row

// Draws an open cell and takes it out of its list; false (and no draw) when
// both lists are empty.
bool PickCell(Cell& cell);

// After a card went onto (row, col): adds the cells that now lie on filled cells only.
void OpenCells(std::uint8_t row, std::uint8_t col);
void AddOpenCell(std::uint8_t row, std::uint8_t col);
