// Random presses on random deals, checked after every press against a
// brute-force reading of the board: the free list, the card count, the
// dead-end test and the end-of-game messages.
#include "BoardFixture.h"
#include "Deal.h"
#include "Play.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <random>
#include <string>

using namespace fixture;

namespace {

// Number of presses in the one long walk, spread over as many games as they fill.
constexpr int PressCount = 400000;

// The state a single press should leave behind. Predict fills it before the press and
// CheckAfterPress holds the live globals against it afterwards.
struct Expected {
    BoardTable board;
    std::uint8_t clickState;
    int selected; // -1 when no card is picked
    int messages;
    bool won;
};

// What a press on slot should do, worked out from the rules of the game
// rather than from the play code.
Expected Predict(std::uint8_t slot, int messagesBefore)
{
    // Starts from the present state, so a press that must do nothing, on a covered card or with no
    // game, returns it unchanged.
    Expected e{};
    std::memcpy(e.board, Board, sizeof(Board));
    e.clickState = ClickState;
    e.selected = ClickState == ClickWaitSecond ? FirstCard : -1;
    e.messages = messagesBefore;
    const Cell cell = CardPlace[slot];
    if (ClickState == ClickNoGame || !BruteFree(cell))
        return e;
    bool removed = false;
    if (ClickState == ClickWaitFirst) {
        // A King makes 13 alone and goes at once, so it never becomes the waiting first card.
        if (Rank(slot) == 13) {
            e.board[cell.Row][cell.Col] = EMPTY;
            removed = true;
        } else {
            e.clickState = ClickWaitSecond;
            e.selected = slot;
        }
    } else {
        // A five picked first needs an eight: 5 + 8 = 13 empties both cells. The picked card
        // pressed again doubles its rank, which is even and so never 13, and a King adds at least
        // 1 to 13; both only drop the pick.
        if (Rank(slot) + Rank(FirstCard) == 13) {
            e.board[cell.Row][cell.Col] = EMPTY;
            e.board[CardPlace[FirstCard].Row][CardPlace[FirstCard].Col] = EMPTY;
            removed = true;
        }
        // The second press ends the pick whether or not the pair matched.
        e.clickState = ClickWaitFirst;
        e.selected = -1;
    }
    if (removed) {
        BoardTable saved;
        std::memcpy(saved, Board, sizeof(Board));
        // CardsOnBoard and AnyRemovalLeft take no board, so the predicted one is put in the global
        // Board while they run. The real one must be back before returning, since the press still
        // has to be played on it.
        std::memcpy(Board, e.board, sizeof(Board));
        const int left = CardsOnBoard();
        // One message is due when a removal empties the board or leaves nothing to remove; only
        // the empty board is a win.
        if (left == 0 || !AnyRemovalLeft()) {
            ++e.messages;
            e.won = left == 0;
        }
        std::memcpy(Board, saved, sizeof(Board));
    }
    return e;
}

// Returns an empty string when all agrees, otherwise the first difference found as text for the
// failure report.
std::string CheckAfterPress(const Expected& e, const RecordingView& view)
{
    if (std::memcmp(Board, e.board, sizeof(Board)) != 0)
        return "board differs from the expected one:\n" + BoardRowsText(Board) + "expected\n" + BoardRowsText(e.board);
    if (ClickState != e.clickState)
        return "ClickState " + std::to_string(ClickState);
    for (int slot = 0; slot < 52; ++slot) {
        if (view.Visible[slot] != (At(CardPlace[slot]) != EMPTY))
            return "sprite " + std::to_string(slot) + " visible does not match the board";
        if (view.Selected[slot] != (slot == e.selected))
            return "sprite " + std::to_string(slot) + " highlight is wrong";
    }
    std::vector<Cell> listed = FreeListCells();
    std::vector<Cell> free = BruteFreeCells();
    // The free list may be in any order, so it is sorted by CellLess before being compared with
    // the brute-force cells.
    std::sort(listed.begin(), listed.end(), CellLess);
    if (FreeCount > FreeListCapacity || listed != free)
        return "FreeList " + CellsText(listed).join(' ').toStdString() + " but free are " +
               CellsText(free).join(' ').toStdString();
    if (CardsLeft != CardsOnBoard())
        return "CardsLeft " + std::to_string(CardsLeft);
    // Skipped on an empty board, where having no move left means a win and not a dead end.
    if (CardsLeft > 0 && NoMoveLeft() == AnyRemovalLeft())
        return "NoMoveLeft disagrees with an exhaustive search";
    if (static_cast<int>(view.Messages.size()) != e.messages)
        return "wrong number of end-of-game messages";
    if (e.messages > 0 && view.Messages.size() > 0) {
        const auto& last = view.Messages.back();
        if (last.GameRunningWhenShown)
            return "message shown while the game still ran";
    }
    return {};
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    // The view is a local of the test function, so the global pointer to it must not outlive the
    // test, even one that failed early.
    void cleanup() { SetPyramidView(nullptr); }

    void everyPressAgreesWithABruteForceReading()
    {
        RecordingView view;
        view.GameRunningFlag = &GameRunning;
        SetPyramidView(&view);
        // Fixed seeds here and in RandSeed make each run play the same presses, so a reported
        // press number can be reached again.
        std::mt19937 rng(20240611u);
        auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
        RandSeed = 99;
        MakeDeal();
        StartGame();
        int wins = 0, losses = 0, pairs = 0, kings = 0, restarts = 0;
        for (int press = 0; press < PressCount; ++press) {
            if (!GameRunning || chance(1)) {
                // A game button: a new deal, or the same one again.
                restarts += GameRunning;
                if (chance(50))
                    MakeDeal();
                StartGame();
                // Messages are counted per game, so the list starts empty with each one.
                view.Messages.clear();
            }
            // Mostly free cards, so that games get somewhere; covered cards,
            // the picked card again and a helpful partner now and then.
            std::vector<std::uint8_t> onBoard, freeSlots;
            for (Cell cell : PlayingCells()) {
                if (At(cell) == EMPTY)
                    continue;
                onBoard.push_back(At(cell));
                if (BruteFree(cell))
                    freeSlots.push_back(At(cell));
            }
            // The board holds at least one card here, because an emptied board ends the game and
            // the block above starts another; the modulo needs that.
            std::uint8_t slot = onBoard[rng() % onBoard.size()];
            if (ClickState == ClickWaitSecond && chance(10)) {
                slot = FirstCard;
            } else if (chance(70) && !freeSlots.empty()) {
                slot = freeSlots[rng() % freeSlots.size()];
                if (ClickState == ClickWaitSecond && chance(60)) {
                    // Without this nudge matching pairs would be rare. If several free cards fit,
                    // the last in board order is pressed; if none does, the random choice stands.
                    for (std::uint8_t partner : freeSlots)
                        if (Rank(partner) + Rank(FirstCard) == 13)
                            slot = partner;
                }
            }
            const int cardsBefore = CardsLeft;
            // Must come before the press, as Predict reads the live Board, ClickState and
            // FirstCard.
            const Expected expected = Predict(slot, static_cast<int>(view.Messages.size()));
            CardMouseDown(slot);
            const std::string fault = CheckAfterPress(expected, view);
            if (!fault.empty())
                QFAIL(qPrintable(QStringLiteral("press %1 on slot %2: %3").arg(press).arg(slot).arg(QString::fromStdString(fault))));
            // A press takes two cards for a pair, one for a King, or none.
            pairs += cardsBefore - CardsLeft == 2;
            kings += cardsBefore - CardsLeft == 1;
            if (!GameRunning) {
                const bool won = view.Messages.back().Text == WinMessage;
                QCOMPARE(won, expected.won);
                // Any text other than the win message must be exactly the loss message.
                QCOMPARE(QString::fromUtf8(view.Messages.back().Text.c_str()),
                         QString::fromUtf8(won ? WinMessage : LossMessage));
                wins += won;
                losses += !won;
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
#include "tst_random_play.moc"
