// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidCheck.h"

#include <array>

namespace pyramid {

namespace {

using fixture::AnyRemovalLeft;
using fixture::BruteFree;
using fixture::PairSum;
using fixture::PlayingCells;
using fixture::Rank;

// Row r of the pyramid holds columns 1 to r, so (3,3) passes and (3,4) does not. CheckPyramid
// calls this before it uses a FreeList cell as an index.
bool IsPlayingCell(Cell cell)
{
    if (IsPyramidRow(cell.Row))
        return cell.Col >= 1 && cell.Col <= cell.Row;
    return cell.Row >= StockFirstRow && cell.Row <= StockLastRow && cell.Col >= 1 && cell.Col <= StockColumns;
}

// Reads BoardBackup, the deal as laid out, not Board, so cards taken during play do not matter
// here. PlayingCells has CardCount cells, so if each holds a valid slot and none repeats, no slot
// can be missing.
std::string CheckDeal(const PyramidGame& game)
{
    std::array<int, CardCount> seen{};
    for (Cell cell : PlayingCells()) {
        const std::uint8_t slot = game.BoardBackup[cell.Row][cell.Col];
        // Has to come before the count below, which uses slot as an index.
        if (slot >= CardCount)
            return "a cell of the deal holds no card";
        if (++seen[slot] != 1)
            return "slot " + std::to_string(slot) + " lies twice in the deal";
        if (!(game.CardPlace[slot] == cell))
            return "CardPlace of slot " + std::to_string(slot) + " disagrees with the deal";
    }
    if (game.OpenCount[PyramidList] > OpenListCapacity || game.OpenCount[StockList] > OpenListCapacity)
        return "an open list ran past its capacity";
    return "";
}

} // namespace

// Returns the text of the first broken rule, or an empty string when all hold. The order matters:
// later steps index arrays with slots and cells that earlier ones have proved in range. Without
// dealMade the deal is left unread, and the two callbacks are asked only while a game runs.
std::string CheckPyramid(const PyramidGame& game, bool dealMade, const std::function<bool(std::uint8_t)>& visible,
                         const std::function<bool(std::uint8_t)>& selected)
{
    if (dealMade) {
        const std::string deal = CheckDeal(game);
        if (!deal.empty())
            return deal;
    }
    const std::uint8_t clickState = game.ClickState;
    if (clickState > ClickWaitSecond)
        return "ClickState " + std::to_string(clickState) + " is out of its range";
    // Before the first game only GameRunning is judged; the board, the lists and the sprites are
    // not looked at.
    if (clickState == ClickNoGame)
        return game.GameRunning ? "a game runs with no game started" : "";

    // Each slot in at most one cell, and at the cell CardPlace names.
    const BoardTable& board = game.Board;
    std::array<bool, CardCount> onBoard{};
    int cards = 0;
    for (Cell cell : PlayingCells()) {
        const std::uint8_t slot = board[cell.Row][cell.Col];
        if (slot == EMPTY)
            continue;
        if (slot >= CardCount)
            return "a cell holds " + std::to_string(slot) + ", which is no card";
        if (onBoard[slot])
            return "slot " + std::to_string(slot) + " lies in two cells";
        onBoard[slot] = true;
        ++cards;
        if (!(game.CardPlace[slot] == cell))
            return "slot " + std::to_string(slot) + " lies away from its CardPlace";
    }
    if (game.CardsLeft != cards)
        return "CardsLeft is " + std::to_string(game.CardsLeft) + " with " + std::to_string(cards)
            + " cards on the board";

    // FreeList is the set of free cells, each once.
    if (game.FreeCount > FreeListCapacity)
        return "FreeCount " + std::to_string(game.FreeCount) + " is past the list's capacity";
    std::array<std::array<bool, BoardCols>, BoardRows> listed{};
    // The list starts at index 1, so FreeCount is also the last index read.
    for (int i = 1; i <= game.FreeCount; ++i) {
        const Cell cell = game.FreeList[i];
        if (!IsPlayingCell(cell))
            return "FreeList names a cell off the board";
        if (listed[cell.Row][cell.Col])
            return "FreeList names a cell twice";
        listed[cell.Row][cell.Col] = true;
        if (!BruteFree(board, cell))
            return "FreeList names a cell whose card is not free";
    }
    // The loop above proved each listed cell free and distinct; this is the other direction.
    // Together they make the two sets equal, whatever the list's order.
    for (Cell cell : PlayingCells())
        if (BruteFree(board, cell) && !listed[cell.Row][cell.Col])
            return "a free card is missing from FreeList";

    if (!game.GameRunning)
        return ""; // the game is over: the window's next tick hides the sprites

    // A running game always has a removal left, and shows exactly its cards.
    if (game.CardsLeft == 0)
        return "a game runs on an empty board";
    if (!AnyRemovalLeft(board))
        return "a game runs with no removal left";
    // Compared both ways: covered cards must show too, and a removed card must not.
    for (int slot = 0; slot < CardCount; ++slot)
        if (visible(static_cast<std::uint8_t>(slot)) != onBoard[slot])
            return "the sprite of slot " + std::to_string(slot)
                + (onBoard[slot] ? " is hidden on the board" : " shows off the board");

    // The pick: the first card is on the board, free and alone highlighted.
    const bool picking = clickState == ClickWaitSecond;
    const std::uint8_t firstCard = game.FirstCard;
    if (picking) {
        if (firstCard >= CardCount || !onBoard[firstCard])
            return "the picked card is not on the board";
        if (!BruteFree(board, game.CardPlace[firstCard]))
            return "the picked card is covered";
        // With the Queen in slot 24, Rank gives 24 % 13 + 1 = 12, so NeededRank has to be 1, an
        // Ace.
        if (game.NeededRank != PairSum - Rank(firstCard))
            return "NeededRank does not complete the picked card";
    }
    // With no pick the right side is false for every slot, so any highlight at all is reported.
    for (int slot = 0; slot < CardCount; ++slot)
        if (selected(static_cast<std::uint8_t>(slot)) != (picking && slot == firstCard))
            return "the highlight of slot " + std::to_string(slot) + " disagrees with the pick";
    return "";
}

// The slot must be from 0 to CardCount - 1, as it indexes CardPlace unchecked. An empty under
// equals no slot, so the last state is then false.
ReadStates ExpectedReadStates(const PyramidGame& game, int slot, bool tableFocus, std::optional<int> under)
{
    const Cell home = game.CardPlace[slot];
    // BruteFree tells only that some card at home is free; this ties the answer to the slot asked
    // about.
    const bool onBoard = game.Board[home.Row][home.Col] == slot;
    return {game.GameRunning && onBoard && BruteFree(game.Board, home),
            game.GameRunning && game.ClickState == ClickWaitSecond && game.FirstCard == slot,
            tableFocus && under == slot};
}

} // namespace pyramid
