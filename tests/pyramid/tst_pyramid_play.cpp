// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;
using namespace pyramid::fixture::hand;

namespace {

// Card names used in the case tables, all from the hand-made deal.
int SlotNamed(const QString& name)
{
    // A function-local static, built on the first call and shared by all later ones. AD is given
    // as 13 because slots run suit by suit, thirteen to a suit, so the first diamond follows the
    // last club, 12.
    static const QHash<QString, int> slotOfName = {
        {"AC", AceClubs},      {"2C", TwoClubs},     {"QC", QueenClubs}, {"KC", KingClubs},
        {"QD", QueenDiamonds}, {"KD", KingDiamonds}, {"AD", 13},
    };
    // An unknown name gives -1, which the press loop casts to 255. Such a press is ignored, so a
    // misspelled name in a case table shows up as a missing move and not as an error.
    return slotOfName.value(name, -1);
}

QString LossText()
{
    // Spelled out here and not taken from the game's own constant, so a change to the wording, the
    // carriage returns or the full-width spaces fails the test.
    return QString::fromUtf8("\r\r\r　　　残念でした　　　\r\r\r");
}

} // namespace

// Each test drives a PyramidGame by slot number, then compares the game's own tables with what the
// game told the RecordingView. Some tests call PickFirst, RemoveFree or NoMoveLeft directly, to
// reach one step without playing up to it.
class TestPlay : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the board, messages or picks of the one before.
    void init()
    {
        FreshGame(view, game);
        // The pointer leads into the object held by the optional, so it has to be set again
        // whenever that object is replaced.
        view.GameRunningFlag = &game->GameRunning;
    }

    // Spoils a game in several ways, starts it again without a new MakeDeal, and expects the same
    // deal with all counters, sprites and the clock back at their opening values.
    void startGameLaysTheDealOutAgain()
    {
        // A fixed seed makes the deal the same on each run.
        RandSeed = 0;
        game->MakeDeal();
        game->StartGame();
        // Leave a game half-played with a card picked.
        game->CardMouseDown(game->Board[10][1], true);
        // The press above would take a King at once and leave no pick. Calling PickFirst directly
        // leaves a card picked whatever the deal put on (10,1).
        game->PickFirst(game->Board[10][2]);
        // Written past the game's own removal code, so the free list and CardsLeft know nothing of
        // this hole. StartGame has to restore the board itself and cannot work from the counters.
        game->Board[10][3] = EMPTY;
        // Switched on this late so that the log holds the calls of the second StartGame alone.
        view.Logging = true;
        view.MonotonicValue = 987654;

        game->StartGame();

        // The whole log is compared, so an extra call or a changed order fails: one teal line, a
        // show and a deselect for each of 52 slots, and the clock read last, 106 lines in all.
        QStringList expected{"teal"};
        for (int slot = 0; slot < 52; ++slot)
            expected << QString("show %1").arg(slot) << QString("deselect %1").arg(slot);
        expected << "monotonic";
        QCOMPARE(LogLines(view.Log), expected);
        QCOMPARE(std::memcmp(game->Board, game->BoardBackup, sizeof(game->Board)), 0);
        // Compared unsorted, so the order counts too: the eight front cards of the columns first,
        // then the seven at the pyramid's foot, which makes the 15 checked below.
        QCOMPARE(CellsText(FreeListCells(*game)),
                 QStringList({"(10,1)", "(10,2)", "(10,3)", "(10,4)", "(10,5)", "(10,6)", "(10,7)", "(10,8)", "(7,1)",
                              "(7,2)", "(7,3)", "(7,4)", "(7,5)", "(7,6)", "(7,7)"}));
        QCOMPARE(game->FreeCount, std::uint8_t(15));
        QCOMPARE(game->CardsLeft, std::uint8_t(52));
        QCOMPARE(game->ClickState, ClickWaitFirst);
        // StartTime must be the clock value set above, which shows that the start time was read
        // anew.
        QCOMPARE(game->StartTime, std::int64_t(987654));
        QVERIFY(game->GameRunning);
        QCOMPARE(view.SelectedCount(), 0);
        QCOMPARE(std::count(view.Visible.begin(), view.Visible.end(), true), 52);
    }

    // Each row gives a starting ClickState, card names to press in turn, and the state,
    // highlighted card, removed cards and loss expected afterwards. The states are 0 for no game,
    // 1 for waiting for a first card and 2 for one card picked.
    void clickTransitions_data()
    {
        QTest::addColumn<int>("startState");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("lost");
        // clang-format off
        QTest::newRow("no game yet: a press does nothing") << 0 << "KC" << 0 << "" << "" << false;
        QTest::newRow("waiting: covered card ignored") << 1 << "QD" << 1 << "" << "" << false;
        QTest::newRow("waiting: covered King ignored") << 1 << "KD" << 1 << "" << "" << false;
        QTest::newRow("waiting: free King taken") << 1 << "KC" << 1 << "" << "KC" << false;
        QTest::newRow("waiting: free card picked") << 1 << "AC" << 2 << "AC" << "" << false;
        QTest::newRow("picked: covered card ignored") << 1 << "AC QD" << 2 << "AC" << "" << false;
        // The covered Queen neither matches nor cancels, although 1 + 12 is 13. The Ace stays
        // picked, and the free Queen then completes the pair.
        QTest::newRow("picked: covered card, then partner") << 1 << "AC QD QC" << 1 << "" << "AC QC" << false;
        QTest::newRow("picked: partner takes both") << 1 << "AC QC" << 1 << "" << "AC QC" << false;
        QTest::newRow("picked: high card first") << 1 << "QC AC" << 1 << "" << "QC AC" << false;
        QTest::newRow("picked: pyramid partner") << 1 << "QC AD" << 1 << "" << "QC AD" << false;
        QTest::newRow("picked: wrong rank cancels") << 1 << "AC 2C" << 1 << "" << "" << false;
        // The same card twice gives 1 + 1, not 13, so it is handled like any wrong partner and the
        // pick is dropped.
        QTest::newRow("picked: first card again cancels") << 1 << "AC AC" << 1 << "" << "" << false;
        // As a first press this King would go alone. As a second press it counts as a wrong
        // partner, 1 + 13, and stays on the board.
        QTest::newRow("picked: free King only cancels") << 1 << "AC KC" << 1 << "" << "" << false;
        QTest::newRow("cancelling King, pressed again, taken") << 1 << "AC KC KC" << 1 << "" << "KC" << false;
        QTest::newRow("cancelled pick picked again") << 1 << "AC 2C AC QC" << 1 << "" << "AC QC" << false;
        QTest::newRow("restart while picked") << 1 << "AC restart" << 1 << "" << "" << false;
        QTest::newRow("restart puts taken cards back") << 1 << "KC AC restart" << 1 << "" << "" << false;
        // The loss leaves ClickState at 1. GameRunning and the message are what tell a lost game
        // from one waiting for a card.
        QTest::newRow("last removal leaves a dead end") << 1 << "KC AC QC" << 1 << "" << "KC AC QC" << true;
        QTest::newRow("dead end with the pair taken last") << 1 << "KC QC AC" << 1 << "" << "KC QC AC" << true;
        // clang-format on
    }
    void clickTransitions()
    {
        QFETCH(int, startState);
        QFETCH(QString, presses);
        QFETCH(int, state);
        QFETCH(QString, selected);
        QFETCH(QString, taken);
        QFETCH(bool, lost);
        LoadHandDeal(*game, Cards);
        game->StartGame();
        // StartGame has already run, so state and flag are put back by hand. The cards are still
        // on the board, and the press can be refused on account of the state alone.
        if (startState == ClickNoGame) { // as at program start, cards on the table
            game->ClickState = ClickNoGame;
            game->GameRunning = false;
        }
        for (const QString& press : presses.split(' ')) {
            if (press == "restart")
                game->StartGame();
            else
                game->CardMouseDown(static_cast<std::uint8_t>(SlotNamed(press)), true);
        }
        QCOMPARE(int(game->ClickState), state);
        QStringList takenNow, selectedNow;
        for (const QString& name : QStringList{"AC", "2C", "QC", "KC", "QD", "KD", "AD"}) {
            const int slot = SlotNamed(name);
            // CardPlace goes on naming the cell a card was dealt to after the card is taken, so an
            // EMPTY cell there means that the card is gone.
            if (At(game->Board, game->CardPlace[slot]) == EMPTY)
                takenNow << name;
            QCOMPARE(view.Visible[slot], At(game->Board, game->CardPlace[slot]) != EMPTY);
            if (view.Selected[slot])
                selectedNow << name;
        }
        QStringList takenExpected = taken.split(' ', Qt::SkipEmptyParts);
        // The table lists cards in the order pressed and the loop above in its own order, so both
        // sides are sorted before they are compared.
        takenExpected.sort();
        takenNow.sort();
        QCOMPARE(takenNow, takenExpected);
        QCOMPARE(selectedNow.join(' '), selected);
        // Counts highlights over the whole deck, which catches one left on a card the loop above
        // does not name.
        QCOMPARE(view.SelectedCount(), selected.isEmpty() ? 0 : 1);
        // FirstCard is compared only while a second press is awaited, since no pick stands in the
        // other states.
        if (state == ClickWaitSecond)
            QCOMPARE(int(game->FirstCard), SlotNamed(selected));
        QCOMPARE(int(game->CardsLeft), CardsOnBoard(game->Board));
        QCOMPARE(view.Messages.size(), std::size_t(lost ? 1 : 0));
        if (lost)
            QCOMPARE(QString::fromStdString(view.Messages.front().Text), LossText());
        QCOMPARE(game->GameRunning, !lost && startState != 0);
    }

    // The expected list is in stored order: the last entry moves into the hole left by the removed
    // one, and newly freed cells are added at the end. Cells not named as emptied or removed still
    // hold cards.
    void removeFree_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("freeList");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("(7,3) between two cards frees nothing") << "" << "7,2 7,3 7,4" << "7,3" << "(7,2) (7,4)";
        // (6,2) is covered by (7,2) and (7,3), so it comes free once both are gone. In the list,
        // (10,1) moves into the first place, (7,4) stays second and (6,2) is added third.
        QTest::newRow("(7,3) with (7,2) gone frees (6,2)") << "7,2" << "7,3 7,4 10,1" << "7,3" << "(10,1) (7,4) (6,2)";
        // Two cells come free at once, and the left one, (6,2), is added before (6,3).
        QTest::newRow("(7,3) with both neighbours gone") << "7,2 7,4" << "7,3 10,5" << "7,3" << "(10,5) (6,2) (6,3)";
        QTest::newRow("first of a row, neighbour gone") << "7,2" << "7,1" << "7,1" << "(6,1)";
        QTest::newRow("last of a row, neighbour gone") << "7,6" << "10,1 7,7" << "7,7" << "(10,1) (6,6)";
        QTest::newRow("(2,2) with (2,1) gone frees the apex") << "2,1" << "2,2" << "2,2" << "(1,1)";
        QTest::newRow("(2,1) with (2,2) still there") << "" << "2,1 2,2" << "2,1" << "(2,2)";
        QTest::newRow("apex frees nothing") << "" << "1,1 10,3" << "1,1" << "(10,3)";
        QTest::newRow("front row frees the middle row") << "" << "10,4 10,5" << "10,4" << "(10,5) (9,4)";
        QTest::newRow("middle row frees the back row") << "10,4" << "9,4" << "9,4" << "(8,4)";
        // The pyramid's foot is not covered by the columns drawn below it, so taking the last card
        // of a column uncovers nothing.
        QTest::newRow("back row frees nothing") << "10,4 9,4" << "8,4 7,1" << "8,4" << "(7,1)";
        QTest::newRow("the last entry fills the hole")
            << "" << "10,1 10,2 10,3 10,4" << "10,2" << "(10,1) (10,4) (10,3) (9,2)";
        // clang-format on
    }
    void removeFree()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, freeList);
        QFETCH(QString, removed);
        QFETCH(QString, expected);
        LoadHandDeal(*game, {});
        const Cell cell = ParseCells(removed).front();
        // The removed cell is emptied as well, because RemoveFree is called here with the card
        // already off the board and looks for what that uncovered.
        for (Cell gone : ParseCells(emptied + ' ' + removed))
            game->Board[gone.Row][gone.Col] = EMPTY;
        const std::vector<Cell> entries = ParseCells(freeList);
        // The free list counts from 1, so its entries run from FreeList[1] to FreeList[FreeCount].
        std::copy(entries.begin(), entries.end(), game->FreeList + 1);
        game->FreeCount = static_cast<std::uint8_t>(entries.size());
        game->RemoveFree(cell);
        QCOMPARE(CellsText(FreeListCells(*game)).join(' '), expected);
    }

    // Each row lists the ranks of the free cards. A move is left if one of them is 13 or two add
    // up to 13.
    void noMoveLeft_data()
    {
        QTest::addColumn<QString>("ranks");
        QTest::addColumn<bool>("stuck");
        QTest::newRow("one low card") << "1" << true;
        QTest::newRow("a King alone") << "13" << false;
        QTest::newRow("a King after other cards") << "2 4 13" << false;
        QTest::newRow("Ace and Queen") << "1 12" << false;
        QTest::newRow("Queen and Ace") << "12 1" << false;
        QTest::newRow("6 and 7 apart") << "7 3 5 6" << false;
        QTest::newRow("two sixes") << "6 6" << true;
        QTest::newRow("two sevens") << "7 7" << true;
        // Two ranks of 6 or less reach at most 12, so such a set can never hold a pair. Ranks from
        // 7 to 12 start at 14 and fail from the other side.
        QTest::newRow("low cards only") << "1 2 3 4 5 6 1 2" << true;
        QTest::newRow("high cards only") << "7 8 9 10 11 12 12" << true;
        QTest::newRow("fifteen cards, a pair at the ends") << "5 1 2 3 4 5 6 1 2 3 4 6 6 1 8" << false;
        QTest::newRow("fifteen cards, no move") << "1 2 3 4 5 6 1 2 3 4 5 6 1 2 3" << true;
    }
    void noMoveLeft()
    {
        QFETCH(QString, ranks);
        QFETCH(bool, stuck);
        LoadHandDeal(*game, {});
        // Counts how often each rank has been used, so that a repeated rank gets the next suit.
        // The two sixes become slots 5 and 18. A rank may appear four times at most before the
        // slot would pass 51.
        int suitOfRank[14] = {};
        game->FreeCount = 0;
        for (const QString& item : ranks.split(' ')) {
            const int rank = item.toInt();
            const int slot = suitOfRank[rank]++ * 13 + rank - 1;
            // Raised before it is used, since the list counts from 1.
            ++game->FreeCount;
            // Free cells stand anywhere; the test only needs distinct cells.
            const Cell cell = PlayingCells().at(51 - game->FreeCount);
            game->Board[cell.Row][cell.Col] = static_cast<std::uint8_t>(slot);
            game->FreeList[game->FreeCount] = cell;
        }
        // The game's own scan must find the answer wherever the matching cards stand in the list.
        QCOMPARE(game->NoMoveLeft(), stuck);
    }

    // The box opens inside the pick that ended the game. A press reaching play
    // while it is open, on the partner's twin above all, must not take the
    // first card a second time.
    void pressesWhileTheEndBoxIsOpenChangeNothing()
    {
        // Free: the Ace and two Queens, and low cards without a partner; the
        // cards freed by taking the front Ace and Queen have none either.
        constexpr int FourHearts = 29, FiveHearts = 30;
        // The Ace and the Queen of clubs cover (9,1) and (9,2). Taking them frees the 4 and 5 of
        // hearts and leaves the other Queen free.
        std::vector<std::pair<Cell, int>> cards = {{C(10, 1), AceClubs},
                                                   {C(10, 2), QueenClubs},
                                                   {C(10, 3), QueenDiamonds},
                                                   {C(9, 1), FourHearts},
                                                   {C(9, 2), FiveHearts}};
        // Ranks 2 to 6 of clubs and diamonds, and 2 and 3 of hearts. No pair of them passes 12,
        // and the Queen left over needs an Ace, so the first pair taken ends the game.
        const int lowCards[] = {1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 27, 28};
        int next = 0;
        for (int col = 4; col <= 8; ++col)
            cards.push_back({C(10, col), lowCards[next++]});
        for (int col = 1; col <= 7; ++col)
            cards.push_back({C(7, col), lowCards[next++]});
        LoadHandDeal(*game, cards);
        game->StartGame();
        BoardTable atLoss{};
        int cardsAtLoss = 0;
        // Runs while the end message is showing. The board is copied before the two presses, so
        // whatever they change differs from the copy.
        view.DuringMessage = [&] {
            std::memcpy(atLoss, game->Board, sizeof atLoss);
            cardsAtLoss = game->CardsLeft;
            game->CardMouseDown(QueenDiamonds, true);
            // A free low card, which would become a new first pick if presses were still accepted.
            // The highlight count below would then be 1.
            game->CardMouseDown(TwoClubs, true);
        };
        game->CardMouseDown(AceClubs, true);
        game->CardMouseDown(QueenClubs, true);
        QCOMPARE(view.Messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(view.Messages.front().Text), LossText());
        QCOMPARE(BoardRowsText(game->Board), BoardRowsText(atLoss));
        QCOMPARE(int(game->CardsLeft), cardsAtLoss);
        QCOMPARE(int(game->CardsLeft), CardsOnBoard(game->Board));
        // The free list is in order of removal and arrival, so it is sorted to match the order of
        // the brute-force reading.
        std::vector<Cell> listed = FreeListCells(*game), free = BruteFreeCells(game->Board);
        std::sort(listed.begin(), listed.end(), CellLess);
        QCOMPARE(CellsText(listed), CellsText(free));
        QCOMPARE(game->ClickState, ClickWaitFirst);
        QCOMPARE(view.SelectedCount(), 0);
        QVERIFY(view.Visible[QueenDiamonds]);
    }

    // Presses the window should never pass on (a card already taken, a slot
    // out of range, any card before a deal exists) change nothing.
    void pressesOnCardsOffTheBoardAreIgnored()
    {
        LoadHandDeal(*game, Cards);
        game->StartGame();
        game->CardMouseDown(KingClubs, true);
        // Taken after the King has gone, so the list already includes whatever that removal freed.
        const std::vector<Cell> freeBefore = FreeListCells(*game);
        view.Logging = true;
        game->CardMouseDown(KingClubs, true);
        // 52 is the first number past the deck and 255 the largest the parameter can hold.
        game->CardMouseDown(52, true);
        game->CardMouseDown(255, true);
        game->PickFirst(AceClubs);
        game->CardMouseDown(KingClubs, true); // taken card as the second press: the pick stays
        // The direct PickFirst is the one call that reached the view. None of the refused presses
        // selected, deselected or hid a sprite.
        QCOMPARE(LogLines(view.Log), QStringList({"select 0"}));
        QCOMPARE(game->CardsLeft, std::uint8_t(51));
        QCOMPARE(CellsText(FreeListCells(*game)), CellsText(freeBefore));
        QCOMPARE(game->ClickState, ClickWaitSecond);

        // Before the first deal every table is still zero, as in a fresh game.
        game.emplace(view);
        view.GameRunningFlag = &game->GameRunning;
        // No MakeDeal comes first, yet the game is now running and waiting for a card, so the
        // presses below are not turned away merely for want of a game.
        game->StartGame();
        for (int round = 0; round < 2; ++round)
            for (int slot = 0; slot < 52; ++slot)
                game->CardMouseDown(static_cast<std::uint8_t>(slot), true);
        QCOMPARE(game->CardsLeft, std::uint8_t(52));
        QCOMPARE(game->FreeCount, std::uint8_t(15));
        QVERIFY(view.Messages.empty());
        QVERIFY(game->GameRunning);
    }

private:
    // Declared before the game because members are destroyed in reverse order, and the game was
    // built on this view.
    RecordingView view;
    // Optional because a game needs its view when constructed, and so that a test can replace it
    // with a fresh one.
    std::optional<PyramidGame> game;
};

// Runs without an application object, as the view here only records calls.
QTEST_APPLESS_MAIN(TestPlay)
#include "tst_pyramid_play.moc"
