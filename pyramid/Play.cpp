// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidGame.h"

#include <cstring>

namespace pyramid {

namespace {

constexpr std::uint8_t PairSum = 13;

} // namespace

bool PyramidGame::OnBoard(std::uint8_t slot) const
{
    const Cell home = CardPlace[slot];
    return Board[home.Row][home.Col] == slot;
}

void PyramidGame::StartGame()
{
    view_.FillTableTeal(); // wipes out the faces the idle animation dropped
    std::memcpy(Board, BoardBackup, sizeof(Board));
    for (int slot = 0; slot < CardCount; ++slot) {
        view_.ShowCard(static_cast<std::uint8_t>(slot));
        view_.DeselectCard(static_cast<std::uint8_t>(slot));
    }
    // A full deal has the stock's front row and the pyramid's bottom row free.
    int i = 1;
    for (int col = 1; col <= StockColumns; ++col)
        FreeList[i++] = {StockLastRow, static_cast<std::uint8_t>(col)};
    for (int col = 1; col <= PyramidRows; ++col)
        FreeList[i++] = {PyramidRows, static_cast<std::uint8_t>(col)};
    FreeCount = FreeListCapacity;
    CardsLeft = CardCount;
    ClickState = ClickWaitFirst;
    StartTime = view_.MonotonicMs();
    GameRunning = true;
    view_.NextTickIn(0); // the game's first tick shows its clock at once
}

void PyramidGame::CardMouseDown(std::uint8_t slot, bool /*leftButton*/)
{
    // The window lets only visible sprites be pressed, and those are the cards
    // still on the board; a press on any other card is dropped here as well,
    // since taking it again would break the free list and the card count.
    if (slot >= CardCount || !OnBoard(slot))
        return;
    // Between games nothing is picked: before the first game, and from the
    // moment a game ends. The end-of-game box opens inside the pick that ended
    // the game, with ClickState not yet reset; a press reaching play while it
    // is open would take the first card a second time.
    if (!GameRunning)
        return;
    if (ClickState == ClickWaitFirst)
        PickFirst(slot);
    else if (ClickState == ClickWaitSecond)
        PickSecond(slot);
}

void PyramidGame::PickFirst(std::uint8_t slot)
{
    if (!IsFree(slot))
        return;
    const std::uint8_t rank = view_.CardRank(slot);
    if (rank == KingRank) {
        TakeCard(slot);
        CheckEnd();
        return;
    }
    FirstCard = slot;
    NeededRank = static_cast<std::uint8_t>(PairSum - rank);
    view_.SelectCard(slot);
    ClickState = ClickWaitSecond;
}

void PyramidGame::PickSecond(std::uint8_t slot)
{
    if (!IsFree(slot))
        return; // the first card stays picked
    // A wrong rank only cancels the pick. That covers the first card pressed
    // again (no rank r equals 13 - r) and a King, which stays on the board.
    if (view_.CardRank(slot) == NeededRank) {
        TakeCard(FirstCard);
        TakeCard(slot);
        CheckEnd();
    }
    // After any end-of-game box has been closed.
    view_.DeselectCard(FirstCard);
    ClickState = ClickWaitFirst;
}

void PyramidGame::TakeCard(std::uint8_t slot)
{
    view_.HideCard(slot);
    const Cell home = CardPlace[slot];
    Board[home.Row][home.Col] = EMPTY;
    --CardsLeft;
    RemoveFree(home);
}

void PyramidGame::AddFree(std::uint8_t row, std::uint8_t col)
{
    ++FreeCount;
    FreeList[FreeCount] = {row, col};
}

void PyramidGame::RemoveFree(Cell cell)
{
    for (int i = 1; i <= FreeCount; ++i) {
        if (FreeList[i] == cell) {
            FreeList[i] = FreeList[FreeCount]; // the last live entry fills the hole
            --FreeCount;
            break;
        }
    }
    const auto [r, c] = cell;
    if (r >= 2 && r <= PyramidRows) {
        // A pyramid card is freed when the second of the two cards on it goes.
        if (c >= 2 && Board[r][c - 1] == EMPTY)
            AddFree(r - 1, c - 1);
        if (c < r && Board[r][c + 1] == EMPTY)
            AddFree(r - 1, c);
    } else if (r == StockFirstRow + 1 || r == StockLastRow) {
        AddFree(r - 1, c);
    }
    // The apex and the stock's back row lie on nothing.
}

bool PyramidGame::NoMoveLeft()
{
    // Bit n set: a free card of rank n would complete a move. A King is a move
    // on its own, and the 0 it would add matches no rank.
    unsigned wanted = 1u << KingRank;
    for (int i = 1; i <= FreeCount; ++i) {
        const std::uint8_t rank = view_.CardRank(Board[FreeList[i].Row][FreeList[i].Col]);
        if (wanted & (1u << rank))
            return false;
        wanted |= 1u << (PairSum - rank);
    }
    return true;
}

void PyramidGame::CheckEnd()
{
    if (CardsLeft == 0)
        ShowResult(true);
    else if (NoMoveLeft())
        ShowResult(false);
}

void PyramidGame::ShowResult(bool won)
{
    // Stopped before the box opens: the window's ticks go on behind the modal
    // box and must already see the game as over.
    GameRunning = false;
    // The idle animation is back at the frame rate, so the cards left go
    // on the next frame, behind the box.
    view_.NextTickIn(0);
    view_.ShowMessage(won ? WinMessage : LossMessage);
}

} // namespace pyramid
