// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonGame.h"
#include "Random.h"

#include <algorithm>

namespace simon {

namespace {

// Passes of the deal: pass p gives one card to each of the columns p..10.
constexpr int DealPasses = 8;

} // namespace

void SimonGame::MakeDeck()
{
    if (deckMade_)
        return;
    deckMade_ = true;
    view_.MakeDeck();
}

bool SimonGame::OnTable(std::uint8_t slot) const
{
    const Location at = CardLocation[slot];
    return at.Column >= 1 && at.Column <= ColumnCount && at.Depth >= 1 && at.Depth <= ColumnLength[at.Column]
        && Columns[at.Column][at.Depth] == slot;
}

void SimonGame::LayOut(std::uint8_t slot)
{
    const Location at = CardLocation[slot];
    view_.MoveCard(slot, ColumnLeft(at.Column), DepthTop(at.Depth));
}

void SimonGame::PutCard(int column, std::uint8_t slot)
{
    const int depth = ++ColumnLength[column];
    Columns[column][depth] = slot;
    CardLocation[slot] = {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(depth)};
    LayOut(slot);
    view_.ShowCard(slot);
}

void SimonGame::DealColumns()
{
    for (int column = 1; column <= ColumnCount; ++column)
        ColumnLength[column] = 0;
    int slot = 0;
    for (int pass = 1; pass <= DealPasses; ++pass)
        for (int column = pass; column <= ColumnCount && slot < SlotCount; ++column)
            PutCard(column, static_cast<std::uint8_t>(slot++));
}

void SimonGame::DrawTable()
{
    view_.FillTable(TableColor);
    for (int column = 1; column <= ColumnCount; ++column)
        view_.FillTableRect(ColumnLeft(column), BaseTop, CardWidth, CardHeight, BaseColor);
    // Raising each card after the one before it stacks every column front to back.
    for (int column = 1; column <= ColumnCount; ++column)
        for (int depth = 1; depth <= ColumnLength[column]; ++depth) {
            const std::uint8_t slot = Columns[column][depth];
            view_.ShowCard(slot);
            view_.DeselectCard(slot);
            LayOut(slot);
            view_.BringToFront(slot);
        }
}

void SimonGame::BeginPlay()
{
    // Ticks make the deck as soon as the event loop runs; a click that
    // somehow comes first gets the same deck made on the spot.
    MakeDeck();
    DealColumns();
    DrawTable();
    Dragging = false;
    SuitsLeft = SuitCount;
    ended_ = false;
    view_.SetTimerEnabled(false); // the dealt cards stay in view
}

void SimonGame::ShowResult(bool won)
{
    // A run still picked up goes back as a release over no column would put
    // it, before the box: the event loop runs inside the box, and the drag
    // would otherwise outlive the game.
    if (Dragging) {
        ReturnRun();
        DeselectRun();
    }
    ended_ = true;
    view_.SetTimerEnabled(true);
    view_.ShowMessage(won ? WinMessage : LossMessage);
}

void SimonGame::Tick()
{
    MakeDeck();
    view_.HideAllCards();
    // Card first, then the point: the order of the draws from the shared generator matters.
    const auto slot = static_cast<std::uint8_t>(Random(SlotCount));
    const int x = static_cast<int>(Random(static_cast<std::uint32_t>(view_.ClientAreaWidth())));
    const int y = static_cast<int>(Random(static_cast<std::uint32_t>(view_.ClientAreaHeight())));
    view_.StampFace(slot, FaceLeftAround(x), FaceTopAround(y));
}

// The fall yields to the event loop, where the buttons stay live: a new deal
// or a result box then would pull the falling suit's column from under it.
void SimonGame::Start()
{
    if (falling_)
        return;
    BeginPlay();
}

void SimonGame::NewGame()
{
    if (falling_)
        return;
    MakeDeck();
    view_.ShuffleDeck();
    BeginPlay();
}

void SimonGame::GiveUp()
{
    if (falling_)
        return;
    ShowResult(false);
}

void SimonGame::SelectRun(std::uint8_t slot)
{
    if (!OnTable(slot)) {
        Dragging = false;
        return;
    }
    const auto [column, first] = CardLocation[slot];
    int depth = first;
    while (depth < ColumnLength[column]
           && FollowsInRun(view_.Face(Columns[column][depth]), view_.Face(Columns[column][depth + 1])))
        ++depth;
    Dragging = depth == ColumnLength[column];
    if (!Dragging)
        return;
    GrabbedCard = slot;
    for (depth = first; depth <= ColumnLength[column]; ++depth) {
        view_.SelectCard(Columns[column][depth]);
        view_.BringToFront(Columns[column][depth]);
    }
}

void SimonGame::DeselectRun()
{
    // After a removal GrabbedCard names the fallen King, which lies in no column any more.
    if (OnTable(GrabbedCard)) {
        const auto [column, first] = CardLocation[GrabbedCard];
        for (int depth = first; depth <= ColumnLength[column]; ++depth)
            view_.DeselectCard(Columns[column][depth]);
    }
    Dragging = false;
}

bool SimonGame::CanDrop(int column)
{
    const int length = ColumnLength[column];
    const std::uint8_t lastRank = length > 0 ? view_.Face(Columns[column][length]).Rank : 0;
    return ColumnTakes(length, lastRank, view_.Face(GrabbedCard).Rank);
}

void SimonGame::MoveRun(int column)
{
    if (!OnTable(GrabbedCard))
        return;
    const auto [source, first] = CardLocation[GrabbedCard];
    // Appending a column's cards to itself would read the cards it is writing.
    if (source == column)
        return;
    const int count = ColumnLength[source] - first + 1;
    for (int i = 0; i < count; ++i) {
        PutCard(column, Columns[source][first + i]);
        --ColumnLength[source];
    }
    CheckCompleteSuit(column);
}

void SimonGame::ReturnRun()
{
    if (!OnTable(GrabbedCard))
        return;
    const auto [column, first] = CardLocation[GrabbedCard];
    for (int depth = first; depth <= ColumnLength[column]; ++depth)
        LayOut(Columns[column][depth]);
}

void SimonGame::CheckCompleteSuit(int column)
{
    const int length = ColumnLength[column];
    if (length < SuitSize)
        return;
    // The faces decide; SelectRun then takes the suit as the run it raises and drops.
    CardFace tail[SuitSize];
    for (int i = 0; i < SuitSize; ++i)
        tail[i] = view_.Face(Columns[column][length - SuitSize + 1 + i]);
    if (!EndsWithCompleteSuit(tail))
        return;
    SelectRun(Columns[column][length - SuitSize + 1]);
    RemoveSuit(column);
}

void SimonGame::RemoveSuit(int column)
{
    struct FallGuard {
        bool& flag;
        explicit FallGuard(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~FallGuard() { flag = false; }
    };
    {
        FallGuard guard(falling_);
        DeselectRun();
        // The Ace falls first and the King last; each card drops one pixel per
        // pass through the event loop until its bottom reaches the table's.
        for (int i = 0; i < SuitSize; ++i) {
            const std::uint8_t slot = Columns[column][ColumnLength[column]];
            do {
                view_.MoveCard(slot, view_.CardLeft(slot), view_.CardTop(slot) + 1);
                view_.ProcessMessages();
            } while (view_.CardTop(slot) + CardHeight < view_.TableHeight());
            view_.HideCard(slot);
            --ColumnLength[column];
        }
    }
    --SuitsLeft;
    if (SuitsLeft == 0)
        ShowResult(true);
}

void SimonGame::CardMouseDown(std::uint8_t slot, bool leftButton, int x, int y)
{
    // The fall clears Dragging before it yields to the event loop, and so
    // does the end of a game before its box; refusing presses until the fall
    // ends, or until the next deal, keeps it clear, so no move, release or
    // table press can touch the tableau meanwhile.
    if (falling_ || ended_ || Dragging || !leftButton)
        return;
    SelectRun(slot);
    DownX = x;
    DownY = y;
}

void SimonGame::CardMouseMove(std::uint8_t slot, int x, int y)
{
    // Only the pressed card drags: with the pointer captured it is the one that reports the moves.
    if (!Dragging || slot != GrabbedCard)
        return;
    const auto [column, first] = CardLocation[slot];
    // A window system reports small positions, but nothing stops a report of
    // any int, and a run pushed by move after move could be carried anywhere:
    // the step is worked out wide and cut so that the run's first card stays
    // within DragReach of the table, where every position of the run fits an int.
    auto step = [](int pointer, int down, int now) {
        const long long wanted = static_cast<long long>(pointer) - down;
        const long long from = now;
        return static_cast<int>(std::clamp<long long>(wanted, -DragReach - from, DragReach - from));
    };
    const int dx = step(x, DownX, view_.CardLeft(slot));
    const int dy = step(y, DownY, view_.CardTop(slot));
    for (int depth = first; depth <= ColumnLength[column]; ++depth) {
        const std::uint8_t card = Columns[column][depth];
        view_.MoveCard(card, view_.CardLeft(card) + dx, view_.CardTop(card) + dy);
    }
}

void SimonGame::CardMouseUp(std::uint8_t slot, bool leftButton, int, int)
{
    if (!Dragging || !leftButton)
        return;
    // A left edge beyond the ten strips names no column: the run goes back.
    const int target = ColumnAtLeftEdge(view_.CardLeft(slot));
    if (target != 0 && CanDrop(target))
        MoveRun(target);
    else
        ReturnRun();
    DeselectRun();
}

void SimonGame::ImageTableMouseDown(int x, int y)
{
    if (!Dragging)
        return;
    if (view_.TablePixel(x, y) != BaseColor)
        return;
    // Only the ten bases are aqua: no colour of the card sheet is, nor the
    // inverse of one in a highlighted face, so no stamped face looks like a
    // base. A press finds a base only where no card covers it: in an empty
    // column, which takes any run, or in the run's own column while the whole
    // column is being dragged, which must not take it (MoveRun would append
    // the column to itself). The column's length tells the two apart.
    const int column = ColumnAtBaseX(x);
    if (column == 0 || ColumnLength[column] != 0)
        return;
    MoveRun(column);
}

} // namespace simon
