// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random presses on random deals, checked after every press against a
// brute-force reading of the board: the free list, the card count, the
// dead-end test and the end-of-game messages.
#include "BoardFixture.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <random>
#include <string>

using namespace pyramid;
using namespace pyramid::fixture;

namespace {

// Enough presses to play many games through. The checks at the end of the walk fail if it is cut
// so far that some ending is never met.
constexpr int PressCount = 400000;

// The state a press should leave behind. Predict fills it before the press, and CheckAfterPress
// compares it with the game afterwards.
struct Expected {
    BoardTable board;
    std::uint8_t clickState;
    int selected; // -1 when no card is picked
    int messages;
    bool won;
};

// What a press on slot should do, worked out from the rules of the game
// rather than from the play code.
Expected Predict(const PyramidGame& game, std::uint8_t slot, int messagesBefore)
{
    // Zeroed first, so won stays false unless a removal below clears the board.
    Expected e{};
    std::memcpy(e.board, game.Board, sizeof(game.Board));
    e.clickState = game.ClickState;
    e.selected = game.ClickState == ClickWaitSecond ? game.FirstCard : -1;
    e.messages = messagesBefore;
    const Cell cell = game.CardPlace[slot];
    // A covered card, or any card with no game on, changes nothing. The copied state is returned
    // as it is, with a standing pick still in place.
    if (game.ClickState == ClickNoGame || !BruteFree(game.Board, cell))
        return e;
    bool removed = false;
    if (game.ClickState == ClickWaitFirst) {
        if (Rank(slot) == 13) {
            e.board[cell.Row][cell.Col] = EMPTY;
            removed = true;
        } else {
            e.clickState = ClickWaitSecond;
            e.selected = slot;
        }
    } else {
        // Pressing the picked card again needs no case of its own: twice a rank is even and can
        // never be 13. A King as second card also overshoots, so both only cancel.
        if (Rank(slot) + Rank(game.FirstCard) == 13) {
            e.board[cell.Row][cell.Col] = EMPTY;
            e.board[game.CardPlace[game.FirstCard].Row][game.CardPlace[game.FirstCard].Col] = EMPTY;
            removed = true;
        }
        // The pick ends whether or not the two cards matched.
        e.clickState = ClickWaitFirst;
        e.selected = -1;
    }
    // Cancelling or picking takes no card off the board, so only a removal can bring the end
    // message. A cleared board and a dead end each add one, and won tells them apart.
    if (removed) {
        const int left = CardsOnBoard(e.board);
        if (left == 0 || !AnyRemovalLeft(e.board)) {
            ++e.messages;
            e.won = left == 0;
        }
    }
    return e;
}

// Returns the first disagreement as text, or an empty string when all is well. The board comes
// first because the later checks take it as their measure.
std::string CheckAfterPress(PyramidGame& game, const Expected& e, const RecordingView& view)
{
    if (std::memcmp(game.Board, e.board, sizeof(game.Board)) != 0)
        return "board differs from the expected one:\n" + BoardRowsText(game.Board) + "expected\n"
            + BoardRowsText(e.board);
    if (game.ClickState != e.clickState)
        return "ClickState " + std::to_string(game.ClickState);
    for (int slot = 0; slot < 52; ++slot) {
        if (view.Visible[slot] != (At(game.Board, game.CardPlace[slot]) != EMPTY))
            return "sprite " + std::to_string(slot) + " visible does not match the board";
        // With no pick, selected is -1 and equals no slot, so any highlight at all is reported.
        if (view.Selected[slot] != (slot == e.selected))
            return "sprite " + std::to_string(slot) + " highlight is wrong";
    }
    std::vector<Cell> listed = FreeListCells(game);
    std::vector<Cell> free = BruteFreeCells(game.Board);
    // The order of the free list depends on the order of play, so only its contents are compared.
    std::sort(listed.begin(), listed.end(), CellLess);
    if (game.FreeCount > FreeListCapacity || listed != free)
        return "FreeList " + CellsText(listed).join(' ').toStdString() + " but free are "
            + CellsText(free).join(' ').toStdString();
    if (game.CardsLeft != CardsOnBoard(game.Board))
        return "CardsLeft " + std::to_string(game.CardsLeft);
    // The two functions ask opposite questions, so equal answers are the fault. An emptied board
    // is left out.
    if (game.CardsLeft > 0 && game.NoMoveLeft() == AnyRemovalLeft(game.Board))
        return "NoMoveLeft disagrees with an exhaustive search";
    if (static_cast<int>(view.Messages.size()) != e.messages)
        return "wrong number of end-of-game messages";
    if (e.messages > 0 && view.Messages.size() > 0) {
        const auto& last = view.Messages.back();
        // GameRunning has to be false before the message opens, not just after it closes.
        if (last.GameRunningWhenShown)
            return "message shown while the game still ran";
    }
    return {};
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    // Plays one long random walk through many games. Each press is predicted from the board, made,
    // and checked before the next is chosen, so a fault is reported at the press that caused it.
    void everyPressAgreesWithABruteForceReading()
    {
        RecordingView view;
        view.CreateDeck();
        PyramidGame game(view);
        view.GameRunningFlag = &game.GameRunning;
        // A fixed seed, and plain remainders instead of a library distribution, whose results may
        // differ between standard libraries. A reported press number can therefore be reached
        // again.
        std::mt19937 rng(20240611u);
        auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
        // The deals draw on RandSeed, apart from the generator that chooses the presses.
        RandSeed = 99;
        game.MakeDeal();
        game.StartGame();
        int wins = 0, losses = 0, pairs = 0, kings = 0, restarts = 0;
        for (int press = 0; press < PressCount; ++press) {
            // An ended game is always restarted here, before a slot is chosen. About one press in
            // a hundred also breaks off a running game.
            if (!game.GameRunning || chance(1)) {
                // A game button: a new deal, or the same one again.
                restarts += game.GameRunning;
                if (chance(50))
                    game.MakeDeal();
                game.StartGame();
                // Messages are counted per game, so the old ones go before the next prediction.
                view.Messages.clear();
            }
            // Mostly free cards, so that games get somewhere; covered cards,
            // the picked card again and a helpful partner now and then.
            std::vector<std::uint8_t> onBoard, freeSlots;
            // Read from the board and not from the game's free list, so that a wrong list cannot
            // steer the walk away from its own fault.
            for (Cell cell : PlayingCells()) {
                if (At(game.Board, cell) == EMPTY)
                    continue;
                onBoard.push_back(At(game.Board, cell));
                if (BruteFree(game.Board, cell))
                    freeSlots.push_back(At(game.Board, cell));
            }
            // The remainder needs a card on the board. That holds because clearing the board ends
            // the game, and the restart above has dealt again by now.
            std::uint8_t slot = onBoard[rng() % onBoard.size()];
            if (game.ClickState == ClickWaitSecond && chance(10)) {
                slot = game.FirstCard;
            } else if (chance(70) && !freeSlots.empty()) {
                slot = freeSlots[rng() % freeSlots.size()];
                if (game.ClickState == ClickWaitSecond && chance(60)) {
                    // Keeps the last match found. With no partner free, the random free card
                    // chosen above stands.
                    for (std::uint8_t partner : freeSlots)
                        if (Rank(partner) + Rank(game.FirstCard) == 13)
                            slot = partner;
                }
            }
            const int cardsBefore = game.CardsLeft;
            // Has to come before the press, since it reads the board and pick that the press will
            // change.
            const Expected expected = Predict(game, slot, static_cast<int>(view.Messages.size()));
            game.CardMouseDown(slot, true);
            const std::string fault = CheckAfterPress(game, expected, view);
            if (!fault.empty())
                QFAIL(qPrintable(
                    QStringLiteral("press %1 on slot %2: %3").arg(press).arg(slot).arg(QString::fromStdString(fault))));
            // A removal takes two cards for a pair and one for a King, so the drop in CardsLeft
            // tells which it was.
            pairs += cardsBefore - game.CardsLeft == 2;
            kings += cardsBefore - game.CardsLeft == 1;
            // The game was running when the press was made, so this press ended it.
            if (!game.GameRunning) {
                // The box tells the ending that the brute-force reading found.
                QCOMPARE(QString::fromStdString(view.Messages.back().Text),
                         QString::fromUtf8(expected.won ? WinMessage : LossMessage));
                wins += expected.won;
                losses += !expected.won;
            }
        }
        qInfo("%d wins, %d losses, %d restarts, %d pairs and %d Kings taken", wins, losses, restarts, pairs, kings);
        // The walk must have reached every kind of ending and removal.
        QVERIFY(wins > 0);
        QVERIFY(losses > 0);
        QVERIFY(restarts > 0);
        QVERIFY(pairs > 0 && kings > 0);
    }
};

QTEST_APPLESS_MAIN(TestRandomPlay)
#include "tst_pyramid_random_play.moc"
