#pragma once
#include "Board.h"
#include "ResultMessages.h"

#include <cstdint>

// One game of Pyramid on the deal in BoardBackup: a free King goes with one
// press, two free cards adding up to 13 with a press on each. Play keeps the
// list of free cells so that after every removal it can tell at once whether
// the game is won or stuck.

constexpr int FreeListCapacity = 15; // 8 stock columns + 7 pyramid columns

// ClickState values.
constexpr std::uint8_t ClickNoGame = 0;     // no game since the program started: presses do nothing
constexpr std::uint8_t ClickWaitFirst = 1;
constexpr std::uint8_t ClickWaitSecond = 2; // FirstCard is picked and highlighted

extern Cell FreeList[FreeListCapacity + 1]; // positions 1..FreeCount, in no particular order
extern std::uint8_t FreeCount;
extern std::uint8_t ClickState;
extern std::uint8_t FirstCard;  // meaningful in ClickWaitSecond only
extern std::uint8_t NeededRank; // 13 minus FirstCard's rank
extern std::uint8_t CardsLeft;
extern double StartTime;              // local date-time in days, as the view's Now() gave it
extern std::int64_t StartMonotonicMs; // the view's steady clock at the same moment: elapsed
                                      // time is measured from this, so a clock step cannot show
extern bool GameRunning;

// Lays the deal in BoardBackup out again and starts the clock.
void StartGame();

// A press of any mouse button on the sprite of this slot.
void CardMouseDown(std::uint8_t slot);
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
