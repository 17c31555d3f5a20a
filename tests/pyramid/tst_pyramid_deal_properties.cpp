// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every deal, from a wide spread of generator states, is well formed and is
// won by removing its steps in reverse order through the real play code.
#include "BoardFixture.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <string>

using namespace pyramid;
using namespace pyramid::fixture;

namespace {

constexpr int StateCount = 100000;
constexpr std::uint32_t StateSpread = 0x9E3779B9u; // odd, so the states are distinct

// Returns what is wrong with the deal now on the board, or an empty string.
std::string CheckDeal(const PyramidGame& game, const RecordingView& view)
{
    std::vector<int> seen(52, 0);
    for (Cell cell : PlayingCells()) {
        // Must come before the count below, which uses the value as an index into the 52 elements
        // of seen.
        if (At(game.Board, cell) >= 52)
            return "no card on " + CellText(cell).toStdString();
        ++seen[At(game.Board, cell)];
    }
    for (int slot = 0; slot < 52; ++slot) {
        if (seen[slot] != 1)
            return "slot " + std::to_string(slot) + " lies on the board " + std::to_string(seen[slot]) + " times";
        // Board maps a cell to its slot and CardPlace a slot back to its cell; Taken finds cards
        // through CardPlace, so the two must agree.
        if (At(game.Board, game.CardPlace[slot]) != slot)
            return "CardPlace of slot " + std::to_string(slot) + " disagrees with Board";
        const ScreenPos pos = CellScreenPos(game.CardPlace[slot].Row, game.CardPlace[slot].Col);
        if (view.Left[slot] != pos.Left || view.Top[slot] != pos.Top)
            return "sprite of slot " + std::to_string(slot) + " is not on its cell";
    }
    // These cells lie one past the end of each pyramid row, from Board[1][2] to Board[7][8], and
    // must be EMPTY once the deal is done.
    for (int row = 1; row <= 7; ++row)
        if (game.Board[row][row + 1] != EMPTY)
            return "right-hand sentinel of row " + std::to_string(row) + " left behind";
    // Compares the whole array, cells outside play included. This has to run before ReplaySteps,
    // which empties cells of Board as it takes cards.
    if (std::memcmp(game.Board, game.BoardBackup, sizeof(game.Board)) != 0)
        return "BoardBackup differs from Board";
    for (const DealStep& step : game.Steps) {
        if (step.Card2 == EMPTY)
            continue;
        const Cell a = game.CardPlace[step.Card1];
        const Cell b = game.CardPlace[step.Card2];
        // Both cards of a pair have to be free at the same moment, which cannot happen while one
        // holds the other down.
        if (Covers(a, b) || Covers(b, a))
            return "a pair has one card lying on the other";
    }
    for (Cell lower : PlayingCells())
        for (Cell upper : CoveringCells(lower))
            if (view.Stack[At(game.Board, upper)] <= view.Stack[At(game.Board, lower)])
                return "sprite on " + CellText(upper).toStdString() + " stacked below the card it lies on";
    // The first card placed in the pyramid is on the apex; in each stock column, in row 8.
    for (Cell cell : PlayingCells()) {
        // For example, a stock cell in column 3 below row 8 is compared with C(8, 3), and any
        // pyramid cell but the apex with C(1, 1).
        const bool firstOfArea = cell.Row <= 7 ? cell == C(1, 1) : cell.Row == 8;
        const Cell first = cell.Row <= 7 ? C(1, 1) : C(8, cell.Col);
        if (!firstOfArea && view.Stack[At(game.Board, cell)] <= view.Stack[At(game.Board, first)])
            return CellText(cell).toStdString() + " placed before " + CellText(first).toStdString();
    }
    // Both bounds are allowed, and a deal that took several attempts is not held to them. State 0,
    // the first one tried, draws 149.
    if (game.DealAttempts == 1 && (game.DealDraws < 104 || game.DealDraws > 156))
        return "a single attempt drew " + std::to_string(game.DealDraws) + " numbers";
    return {};
}

// Relies on CardPlace still naming the card's cell after the card has gone from Board.
bool Taken(const PyramidGame& game, std::uint8_t slot)
{
    return At(game.Board, game.CardPlace[slot]) == EMPTY;
}

// Plays Steps 27 down to 0, pressing the high card of each pair first or last.
std::string ReplaySteps(PyramidGame& game, const RecordingView& view, bool highCardFirst)
{
    // Moves runs on from the deal's own placing of the sprites, so only the difference across
    // StartGame tells anything.
    const int movesBefore = view.Moves;
    game.StartGame();
    if (view.Moves != movesBefore)
        return "StartGame moved a sprite";
    for (int i = StepCount - 1; i >= 0; --i) {
        const DealStep step = game.Steps[i];
        const bool pair = step.Card2 != EMPTY;
        // Checked for both cards before either is pressed, so a pair in which one card frees the
        // other is a fault.
        if (!game.IsFree(step.Card1) || (pair && !game.IsFree(step.Card2)))
            return "a card of step " + std::to_string(i) + " is not free";
        if (!pair) {
            game.CardMouseDown(step.Card1, true);
        } else if (highCardFirst) {
            game.CardMouseDown(step.Card2, true);
            game.CardMouseDown(step.Card1, true);
        } else {
            game.PickFirst(step.Card1);
            game.PickSecond(step.Card2);
        }
        // A pick left waiting would make the next step's first press count as a second one, hence
        // the check of ClickState.
        if (!Taken(game, step.Card1) || (pair && !Taken(game, step.Card2)) || game.ClickState != ClickWaitFirst)
            return "step " + std::to_string(i) + " was not taken";
        if (i > 0 && !view.Messages.empty())
            return "the game ended before the last step";
    }
    if (view.Messages.size() != 1 || view.Messages.front().Text != WinMessage)
        return "the cleared table did not bring the win message exactly once";
    if (view.Messages.front().GameRunningWhenShown)
        return "the game still ran while the win message was shown";
    if (game.GameRunning || game.CardsLeft != 0)
        return "the game still runs after the win";
    return {};
}

} // namespace

class TestDealProperties : public QObject {
    Q_OBJECT

private slots:
    void everyDealIsWellFormedAndWinnable()
    {
        RecordingView view;
        view.CreateDeck();
        PyramidGame game(view);
        // Lets the view note, as a message opens, whether the game was still running; ReplaySteps
        // reads that as GameRunningWhenShown.
        view.GameRunningFlag = &game.GameRunning;
        int retried = 0;
        for (int i = 0; i < StateCount; ++i) {
            // The product wraps modulo 2^32: i = 1 gives 0x9E3779B9, i = 2 gives 0x3C6EF372.
            const std::uint32_t state = static_cast<std::uint32_t>(i) * StateSpread;
            RandSeed = state;
            view.Stack.fill(0);
            view.Messages.clear();
            game.MakeDeal();
            retried += game.DealAttempts > 1;
            std::string fault = CheckDeal(game, view);
            // Even i picks Card1 of a pair first, odd i Card2, so each state is played in one
            // order only.
            if (fault.empty())
                fault = ReplaySteps(game, view, i % 2 == 1);
            if (!fault.empty())
                QFAIL(
                    qPrintable(QStringLiteral("generator state %1: %2").arg(state).arg(QString::fromStdString(fault))));
        }
        // Failed attempts must actually have been exercised by the loop.
        QVERIFY(retried > StateCount / 50);
    }
};

QTEST_APPLESS_MAIN(TestDealProperties)
#include "tst_pyramid_deal_properties.moc"
