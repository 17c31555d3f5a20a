#include "Play.h"

#include "PyramidView.h"

#include <cstring>

Cell FreeList[FreeListCapacity + 1]{};
std::uint8_t FreeCount = 0;
std::uint8_t ClickState = ClickNoGame;
std::uint8_t FirstCard = 0;
std::uint8_t NeededRank = 0;
std::uint8_t CardsLeft = 0;
double StartTime = 0.0;
std::int64_t StartMonotonicMs = 0;
bool GameRunning = false;

namespace {

constexpr std::uint8_t KingRank = 13;
constexpr std::uint8_t PairSum = 13;

bool OnBoard(std::uint8_t slot)
{
    const Cell home = CardPlace[slot];
    return Board[home.Row][home.Col] == slot;
}

} // namespace

void StartGame()
{
    PyramidView& view = CurrentPyramidView();
    view.FillTableTeal(); // wipes out the faces the idle animation dropped
    std::memcpy(Board, BoardBackup, sizeof(Board));
    for (int slot = 0; slot < CardCount; ++slot) {
        view.ShowCard(static_cast<std::uint8_t>(slot));
        view.DeselectCard(static_cast<std::uint8_t>(slot));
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
    StartTime = view.Now();
    StartMonotonicMs = view.MonotonicMs();
    GameRunning = true;
}

void CardMouseDown(std::uint8_t slot)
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

void PickFirst(std::uint8_t slot)
{
    if (!IsFree(slot))
        return;
    PyramidView& view = CurrentPyramidView();
    const std::uint8_t rank = view.CardRank(slot);
    if (rank == KingRank) {
        TakeCard(slot);
        CheckEnd();
        return;
    }
    FirstCard = slot;
    NeededRank = static_cast<std::uint8_t>(PairSum - rank);
    view.SelectCard(slot);
    ClickState = ClickWaitSecond;
}

void PickSecond(std::uint8_t slot)
{
    if (!IsFree(slot))
        return; // the first card stays picked
    PyramidView& view = CurrentPyramidView();
    // A wrong rank only cancels the pick. That covers the first card pressed
    // again (no rank r equals 13 - r) and a King, which stays on the board.
    if (view.CardRank(slot) == NeededRank) {
        TakeCard(FirstCard);
        TakeCard(slot);
        CheckEnd();
    }
    // After any end-of-game box has been closed.
    view.DeselectCard(FirstCard);
    ClickState = ClickWaitFirst;
}

void TakeCard(std::uint8_t slot)
{
    CurrentPyramidView().HideCard(slot);
    const Cell home = CardPlace[slot];
    Board[home.Row][home.Col] = EMPTY;
    --CardsLeft;
    RemoveFree(home);
}

void AddFree(std::uint8_t row, std::uint8_t col)
{
    ++FreeCount;
    FreeList[FreeCount] = {row, col};
}

void RemoveFree(Cell cell)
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

bool NoMoveLeft()
{
    PyramidView& view = CurrentPyramidView();
    // Bit n set: a free card of rank n would complete a move. A King is a move
    // on its own, and the 0 it would add matches no rank.
    unsigned wanted = 1u << KingRank;
    for (int i = 1; i <= FreeCount; ++i) {
        const std::uint8_t rank = view.CardRank(Board[FreeList[i].Row][FreeList[i].Col]);
        if (wanted & (1u << rank))
            return false;
        wanted |= 1u << (PairSum - rank);
    }
    return true;
}

void CheckEnd()
{
    if (CardsLeft == 0)
        ShowResult(true);
    else if (NoMoveLeft())
        ShowResult(false);
}

void ShowResult(bool won)
{
    // Stopped before the box opens: the window's ticks go on behind the modal
    // box and must already see the game as over.
    GameRunning = false;
    CurrentPyramidView().ShowMessage(won ? WinMessage : LossMessage);
}
