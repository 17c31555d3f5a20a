// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"
#include "Deal.h"
#include "Play.h"
#include "PyramidView.h"

#include <cstdint>
#include <string>

namespace pyramid {

// The whole Pyramid game: the table, the deal generator, play, and what the
// window's game buttons and timer set off, in the order the game draws from
// the shared generator. It reaches the window only through its view. Fields
// are those the game is described by; every one starts at zero, as at
// program start.
class PyramidGame {
public:
    explicit PyramidGame(PyramidView& view)
        : view_(view)
    {
    }
    PyramidGame(const PyramidGame&) = delete;
    PyramidGame& operator=(const PyramidGame&) = delete;

    // The table (Board.cpp).
    BoardTable Board{};
    BoardTable BoardBackup{};    // the deal as it was made; every game starts from it
    Cell CardPlace[CardCount]{}; // home cell of each slot in the last deal

    // Puts a card on a playing cell, moves its sprite there and stacks it on top.
    void PlaceCard(std::uint8_t row, std::uint8_t col, std::uint8_t card);
    // Whether no card lies on the card. Asked only about cards still on the board.
    bool IsFree(std::uint8_t card) const;
    // Whether the slot's card still lies on its cell (not yet taken).
    bool OnBoard(std::uint8_t slot) const;

    // The deal generator (Deal.cpp).
    DealStep Steps[StepCount]{}; // in order of placing; removal goes 27 down to 0
    Cell OpenList[StockList + 1][OpenListCapacity + 1]{};
    std::uint8_t OpenCount[StockList + 1]{};
    // What the last MakeDeal cost: generator draws in all, and attempts (1
    // when the first attempt succeeded). BuildSteps and PickCell also count
    // their draws when called on their own.
    std::uint32_t DealDraws = 0;
    std::uint32_t DealAttempts = 0;

    // Lays out a new winnable deal on Board, copies it to BoardBackup and
    // moves every sprite to its cell. Shows nothing and starts no game.
    void MakeDeal();
    // One attempt: new steps, fresh lists, a cleared board, then every step
    // placed. False when a pick found no open cell; the board is then half-built.
    bool RunDealAttempt();
    // Picks cell A (and cell B for a pair) for step i and places the step's
    // cards. False when a pick found no open cell.
    bool PlaceStep(int i);
    void BuildSteps();    // 52 draws: 24 to match the pairs, 28 to shuffle
    void SeedOpenLists(); // the apex; the stock's back row in column order
    void ClearBoard();    // playing cells EMPTY, sentinels beside every pyramid row
    // Draws an open cell and takes it out of its list; false (and no draw)
    // when both lists are empty.
    bool PickCell(Cell& cell);
    // After a card went onto (row, col): adds the cells that now lie on filled cells only.
    void OpenCells(std::uint8_t row, std::uint8_t col);
    void AddOpenCell(std::uint8_t row, std::uint8_t col);

    // Play (Play.cpp).
    Cell FreeList[FreeListCapacity + 1]{}; // positions 1..FreeCount, in no particular order
    std::uint8_t FreeCount = 0;
    std::uint8_t ClickState = ClickNoGame;
    std::uint8_t FirstCard = 0;  // meaningful in ClickWaitSecond only
    std::uint8_t NeededRank = 0; // 13 minus FirstCard's rank
    std::uint8_t CardsLeft = 0;
    // The game's start in ms on the boot clock, which counts a suspended
    // machine's sleep and never jumps with the wall clock.
    std::int64_t StartTime = 0;
    bool GameRunning = false;

    // Lays the deal in BoardBackup out again and starts the clock.
    void StartGame();
    // A press on the sprite of this slot. Every button picks alike: the
    // left one is only told apart because the Simple Simon table needs it.
    void CardMouseDown(std::uint8_t slot, bool leftButton);
    void PickFirst(std::uint8_t slot);
    void PickSecond(std::uint8_t slot);
    void TakeCard(std::uint8_t slot);
    void AddFree(std::uint8_t row, std::uint8_t col);
    // Takes an emptied cell out of the free list and adds the cells its removal freed.
    void RemoveFree(Cell cell);
    // True when no free card is a King and no two free cards add up to 13.
    bool NoMoveLeft();
    void CheckEnd();
    void ShowResult(bool won);

    // What the window's buttons and timer set off (PyramidGame.cpp).
    void NewGame(); // the new-game button: a new deal, then a game on it
    void Replay();  // the replay button: the deal last made, from the start
    // The timer: the clock during a game, else the idle animation. In a game
    // it tells the view when the clock next changes, and nothing is wanted
    // of the timer before then; between games it ticks at its own rate.
    void Tick();

    // The idle animation's last drop: the slot whose face went onto the table
    // and the top-left corner it went to.
    struct Drop {
        std::uint8_t Slot = 0;
        int Left = 0, Top = 0;
    };
    const Drop& LastDrop() const { return lastDrop_; }

private:
    void CreateDeckAndFirstDeal();
    void ShowClock();
    void DropRandomFace();
    std::uint32_t Draw(std::uint32_t n); // Random, counted in DealDraws

    PyramidView& view_;
    bool deckMade_ = false;         // the deck and the first deal, made by the first tick or game button
    std::int64_t clockSecond_ = -1; // the elapsed second the clock last showed
    Drop lastDrop_;
};

// The clock's text for an elapsed time: minutes (counting from 0 again at
// each hour) and seconds, as "%3d分%2d秒".
std::string ClockText(std::int64_t elapsedMs);

} // namespace pyramid
