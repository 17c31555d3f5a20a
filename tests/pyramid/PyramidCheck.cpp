#include "PyramidCheck.h"

#include "Deal.h"
#include "Play.h"

#include <array>

namespace {

using fixture::AnyRemovalLeft;
using fixture::BruteFree;
using fixture::PairSum;
using fixture::PlayingCells;
using fixture::Rank;

bool IsPlayingCell(Cell cell)
{
    if (IsPyramidRow(cell.Row))
        return cell.Col >= 1 && cell.Col <= cell.Row;
    return cell.Row >= StockFirstRow && cell.Row <= StockLastRow && cell.Col >= 1 && cell.Col <= StockColumns;
}

std::string CheckDeal()
{
    std::array<int, CardCount> seen{};
    for (Cell cell : PlayingCells()) {
        const std::uint8_t slot = BoardBackup[cell.Row][cell.Col];
        if (slot >= CardCount)
            return "a cell of the deal holds no card";
        if (++seen[slot] != 1)
            return "slot " + std::to_string(slot) + " lies twice in the deal";
        if (!(CardPlace[slot] == cell))
            return "CardPlace of slot " + std::to_string(slot) + " disagrees with the deal";
    }
    if (OpenCount[PyramidList] > OpenListCapacity || OpenCount[StockList] > OpenListCapacity)
        return "an open list ran past its capacity";
    return "";
}

} // namespace

std::string CheckPyramid(bool dealMade, const std::function<bool(std::uint8_t)>& visible,
                         const std::function<bool(std::uint8_t)>& selected)
{
    if (dealMade) {
        const std::string deal = CheckDeal();
        if (!deal.empty())
            return deal;
    }
    if (ClickState > ClickWaitSecond)
        return "ClickState " + std::to_string(ClickState) + " is out of its range";
    if (ClickState == ClickNoGame)
        return GameRunning ? "a game runs with no game started" : "";

    // Each slot in at most one cell, and at the cell CardPlace names.
    std::array<bool, CardCount> onBoard{};
    int cards = 0;
    for (Cell cell : PlayingCells()) {
        const std::uint8_t slot = Board[cell.Row][cell.Col];
        if (slot == EMPTY)
            continue;
        if (slot >= CardCount)
            return "a cell holds " + std::to_string(slot) + ", which is no card";
        if (onBoard[slot])
            return "slot " + std::to_string(slot) + " lies in two cells";
        onBoard[slot] = true;
        ++cards;
        if (!(CardPlace[slot] == cell))
            return "slot " + std::to_string(slot) + " lies away from its CardPlace";
    }
    if (CardsLeft != cards)
        return "CardsLeft is " + std::to_string(CardsLeft) + " with " + std::to_string(cards) + " cards on the board";

    // FreeList is the set of free cells, each once.
    if (FreeCount > FreeListCapacity)
        return "FreeCount " + std::to_string(FreeCount) + " is past the list's capacity";
    std::array<std::array<bool, BoardCols>, BoardRows> listed{};
    for (int i = 1; i <= FreeCount; ++i) {
        const Cell cell = FreeList[i];
        if (!IsPlayingCell(cell))
            return "FreeList names a cell off the board";
        if (listed[cell.Row][cell.Col])
            return "FreeList names a cell twice";
        listed[cell.Row][cell.Col] = true;
        if (!BruteFree(cell))
            return "FreeList names a cell whose card is not free";
    }
    for (Cell cell : PlayingCells())
        if (BruteFree(cell) && !listed[cell.Row][cell.Col])
            return "a free card is missing from FreeList";

    if (!GameRunning)
        return ""; // the game is over: the window's next tick hides the sprites

    // A running game always has a removal left, and shows exactly its cards.
    if (CardsLeft == 0)
        return "a game runs on an empty board";
    if (!AnyRemovalLeft())
        return "a game runs with no removal left";
    for (int slot = 0; slot < CardCount; ++slot)
        if (visible(static_cast<std::uint8_t>(slot)) != onBoard[slot])
            return "the sprite of slot " + std::to_string(slot) + (onBoard[slot] ? " is hidden on the board" : " shows off the board");

    // The pick: the first card is on the board, free and alone highlighted.
    const bool picking = ClickState == ClickWaitSecond;
    if (picking) {
        if (FirstCard >= CardCount || !onBoard[FirstCard])
            return "the picked card is not on the board";
        if (!BruteFree(CardPlace[FirstCard]))
            return "the picked card is covered";
        if (NeededRank != PairSum - Rank(FirstCard))
            return "NeededRank does not complete the picked card";
    }
    for (int slot = 0; slot < CardCount; ++slot)
        if (selected(static_cast<std::uint8_t>(slot)) != (picking && slot == FirstCard))
            return "the highlight of slot " + std::to_string(slot) + " disagrees with the pick";
    return "";
}
