// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"
#include "GoldenDeal.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;

namespace {

QStringList StepsText(const PyramidGame& game, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("(%1,%2)").arg(game.Steps[i].Card1).arg(game.Steps[i].Card2);
    return list;
}

QStringList OpenListText(const PyramidGame& game, int list)
{
    return CellsText(std::vector<Cell>(game.OpenList[list] + 1, game.OpenList[list] + 1 + game.OpenCount[list]));
}

// Cell of a placement as the sprite's position tells it.
Cell CellAt(int left, int top)
{
    for (Cell cell : PlayingCells()) {
        const ScreenPos pos = CellScreenPos(cell.Row, cell.Col);
        if (pos.Left == left && pos.Top == top)
            return cell;
    }
    return C(0, 0);
}

// A generator state whose first attempt runs out of open cells.
constexpr std::uint32_t FailingState = 2;

} // namespace

class TestDeal : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FreshGame(view, game);
        RandSeed = 0;
    }

    void stepsFromStateZero()
    {
        game->BuildSteps();
        QCOMPARE(StepsText(*game, 7),
                 QStringList({"(31,45)", "(18,19)", "(26,50)", "(15,9)", "(5,6)", "(42,8)", "(38,255)"}));
        QCOMPARE(game->DealDraws, 52u);
    }

    // Every deal's steps are 24 pairs adding to 13, low card first, and the
    // four Kings alone: each card exactly once.
    void stepsHoldEveryCardOnceInLegalRemovals()
    {
        for (std::uint32_t state : {0u, 1u, 77u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
            RandSeed = state;
            game->BuildSteps();
            std::vector<int> seen(52, 0);
            int kings = 0;
            for (const DealStep& step : game->Steps) {
                ++seen[step.Card1];
                if (step.Card2 == EMPTY) {
                    QCOMPARE(Rank(step.Card1), 13);
                    ++kings;
                    continue;
                }
                ++seen[step.Card2];
                QVERIFY(Rank(step.Card1) <= 6);
                QCOMPARE(Rank(step.Card1) + Rank(step.Card2), 13);
            }
            QCOMPARE(kings, 4);
            QCOMPARE(std::count(seen.begin(), seen.end(), 1), 52);
        }
    }

    void openListsAfterTheFirstStep()
    {
        game->BuildSteps();
        game->SeedOpenLists();
        game->ClearBoard();
        QVERIFY(game->PlaceStep(0));
        QCOMPARE(OpenListText(*game, PyramidList), QStringList({"(1,1)"}));
        QCOMPARE(OpenListText(*game, StockList),
                 QStringList({"(8,1)", "(8,2)", "(8,3)", "(8,4)", "(8,7)", "(8,6)", "(9,8)", "(9,5)"}));
    }

    void dealFromStateZero()
    {
        view.Logging = true;
        game->MakeDeal();
        QCOMPARE(game->DealAttempts, golden::StateZeroDealAttempts);
        QCOMPARE(game->DealDraws, golden::StateZeroDealDraws);

        const QStringList log = LogLines(view.Log);
        QStringList placements;
        for (int i = 0; i + 1 < log.size() && placements.size() < 6; i += 2) {
            const QStringList move = log.at(i).split(' ');
            QCOMPARE(move.at(0), QString("move"));
            QCOMPARE(log.at(i + 1), "front " + move.at(1));
            placements << move.at(1) + " on " + CellText(CellAt(move.at(2).toInt(), move.at(3).toInt()));
        }
        QCOMPARE(
            placements,
            QStringList({"45 on (8,8)", "31 on (8,5)", "19 on (8,3)", "18 on (8,2)", "50 on (8,4)", "26 on (1,1)"}));
        // The whole deal, rows 1 to 10: the apex the Ace of hearts, the front
        // row as the worked example gives it.
        QCOMPARE(QString::fromStdString(BoardRowsText(game->Board)).split('\n', Qt::SkipEmptyParts),
                 QString(golden::StateZeroDealRows).split('\n', Qt::SkipEmptyParts));
    }

    // Where a deal leaves the sprite of each cell: the pyramid's rows half a
    // card lower and half a pitch further left each, the stock 48 pixels below it.
    void spritesStandOnTheirCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("apex") << 1 << 1 << 380 << 24;
        QTest::newRow("row 2 right") << 2 << 2 << 418 << 72;
        QTest::newRow("row 4 left") << 4 << 1 << 266 << 168;
        QTest::newRow("row 6 right") << 6 << 6 << 570 << 264;
        QTest::newRow("pyramid bottom left") << 7 << 1 << 152 << 312;
        QTest::newRow("pyramid bottom right") << 7 << 7 << 608 << 312;
        QTest::newRow("stock back left") << 8 << 1 << 114 << 456;
        QTest::newRow("stock middle row") << 9 << 4 << 342 << 504;
        QTest::newRow("stock front right") << 10 << 8 << 646 << 552;
    }
    void spritesStandOnTheirCells()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, left);
        QFETCH(int, top);
        RandSeed = 12345;
        game->MakeDeal();
        const std::uint8_t slot = game->Board[row][col];
        QCOMPARE(view.Left[slot], left);
        QCOMPARE(view.Top[slot], top);
    }

    // Stacking is the order of placing: raising each card as it goes down puts
    // it above every card it lies on, and a later deal restacks every sprite.
    void stackingFollowsTheOrderOfPlacing()
    {
        view.Logging = true;
        RandSeed = FailingState; // the dropped attempt raised sprites too
        game->MakeDeal();
        QCOMPARE(game->DealAttempts, 2u);
        const QStringList log = LogLines(view.Log);
        QStringList lastAttempt = log.mid(log.size() - 104);
        QList<int> placingOrder;
        for (int i = 0; i < lastAttempt.size(); i += 2)
            placingOrder << lastAttempt.at(i + 1).split(' ').at(1).toInt();
        QList<int> byStack(52);
        for (int slot = 0; slot < 52; ++slot)
            byStack[slot] = slot;
        std::sort(byStack.begin(), byStack.end(), [this](int a, int b) { return view.Stack[a] < view.Stack[b]; });
        QCOMPARE(byStack, placingOrder);
        for (Cell lower : PlayingCells())
            for (Cell upper : CoveringCells(lower))
                QVERIFY(view.Stack[At(game->Board, upper)] > view.Stack[At(game->Board, lower)]);
    }

    // The draws worked out by hand from the generator's definition: from state
    // 0 it goes 1, 134775814, 3698175007, 870078620 (times 134775813, plus 1,
    // mod 2^32), and a draw of n is the high 32 bits of the new state times n.
    // So from state 1 the next draw of 2 gives 0; from 134775814 the next
    // draw of 2 gives 1 and a draw of 8 gives 6 (as a draw of 52 gives 44
    // there, the generator's third draw from 0); from 3698175007 a draw of 3
    // gives 0.
    void pickCell_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<QString>("pyramid");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("picked"); // empty: nothing found
        QTest::addColumn<QString>("pyramidAfter");
        QTest::addColumn<QString>("stockAfter");
        QTest::addColumn<uint>("stateAfter");
        // clang-format off
        QTest::newRow("both lists empty: no draw")
            << 134775814u << "" << "" << "" << "" << "" << 134775814u;
        QTest::newRow("only the pyramid list: a draw of 2 gives its second cell")
            << 134775814u << "2,1 2,2" << "" << "(2,2)" << "(2,1)" << "" << 3698175007u;
        QTest::newRow("only the stock list: a draw of 8 gives its seventh cell")
            << 134775814u << "" << "8,1 8,2 8,3 8,4 8,5 8,6 8,7 9,8" << "(8,7)" << ""
            << "(8,1) (8,2) (8,3) (8,4) (8,5) (8,6) (9,8)" << 3698175007u;
        QTest::newRow("a single cell is still drawn for")
            << 134775814u << "" << "9,4" << "(9,4)" << "" << "" << 3698175007u;
        QTest::newRow("both lists: the stock drawn, then its first cell, filled by its last")
            << 134775814u << "3,1 3,3" << "8,1 8,2 8,3" << "(8,1)" << "(3,1) (3,3)" << "(8,3) (8,2)" << 870078620u;
        QTest::newRow("both lists: the pyramid drawn, then its second cell")
            << 1u << "3,1 3,2" << "8,5" << "(3,2)" << "(3,1)" << "(8,5)" << 3698175007u;
        // clang-format on
    }
    void pickCell()
    {
        QFETCH(uint, state);
        QFETCH(QString, pyramid);
        QFETCH(QString, stock);
        QFETCH(QString, picked);
        QFETCH(QString, pyramidAfter);
        QFETCH(QString, stockAfter);
        QFETCH(uint, stateAfter);
        const std::vector<Cell> lists[3] = {{}, ParseCells(pyramid), ParseCells(stock)};
        for (int list : {PyramidList, StockList}) {
            game->OpenCount[list] = static_cast<std::uint8_t>(lists[list].size());
            std::copy(lists[list].begin(), lists[list].end(), game->OpenList[list] + 1);
        }
        RandSeed = state;
        Cell cell;
        QCOMPARE(game->PickCell(cell), !picked.isEmpty());
        QCOMPARE(RandSeed, std::uint32_t(stateAfter));
        if (!picked.isEmpty())
            QCOMPARE(CellText(cell), picked);
        QCOMPARE(OpenListText(*game, PyramidList).join(' '), pyramidAfter);
        QCOMPARE(OpenListText(*game, StockList).join(' '), stockAfter);
    }

    void openCells_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("opened");
        // clang-format off
        QTest::newRow("apex opens both cells of row 2") << "" << "1,1" << "(2,1) (2,2)";
        QTest::newRow("first of a row opens the first below") << "" << "3,1" << "(4,1)";
        QTest::newRow("last of a row opens the last below") << "" << "3,3" << "(4,4)";
        QTest::newRow("middle cell, no neighbour filled") << "" << "3,2" << "";
        QTest::newRow("middle cell, left neighbour filled") << "3,1" << "3,2" << "(4,2)";
        QTest::newRow("middle cell, both neighbours filled") << "3,1 3,3" << "3,2" << "(4,2) (4,3)";
        QTest::newRow("pyramid bottom row opens nothing") << "7,3 7,5" << "7,4" << "";
        QTest::newRow("stock back row opens the middle row") << "" << "8,5" << "(9,5)";
        QTest::newRow("stock middle row opens the front row") << "" << "9,8" << "(10,8)";
        QTest::newRow("stock front row opens nothing") << "" << "10,2" << "";
        // clang-format on
    }
    void openCells()
    {
        QFETCH(QString, filled);
        QFETCH(QString, placed);
        QFETCH(QString, opened);
        game->ClearBoard();
        game->OpenCount[PyramidList] = 0;
        game->OpenCount[StockList] = 0;
        for (Cell cell : ParseCells(filled))
            game->Board[cell.Row][cell.Col] = 40;
        const Cell cell = ParseCells(placed).front();
        game->PlaceCard(cell.Row, cell.Col, 7);
        game->OpenCells(cell.Row, cell.Col);
        const int list = cell.Row <= 7 ? PyramidList : StockList;
        QCOMPARE(OpenListText(*game, list).join(' '), opened);
        QCOMPARE(game->OpenCount[3 - list], std::uint8_t(0));
    }

    // A dropped attempt leaves nothing behind: the next attempt draws fresh
    // steps from where the generator stood and builds the deal from scratch.
    void failedAttemptIsRetriedWithFreshSteps()
    {
        RandSeed = FailingState;
        game->DealDraws = 0;
        int failedAt = -1;
        game->BuildSteps();
        game->SeedOpenLists();
        game->ClearBoard();
        for (int i = 0; i < StepCount && failedAt < 0; ++i) {
            if (!game->PlaceStep(i))
                failedAt = i;
        }
        QVERIFY2(failedAt >= 0, "the first attempt from this state should fail");
        // Only the second cell of a pair can be missing.
        QVERIFY(game->Steps[failedAt].Card2 != EMPTY);
        QCOMPARE(game->OpenCount[PyramidList] + game->OpenCount[StockList], 0);
        const std::uint32_t failedDraws = game->DealDraws;
        QVERIFY(failedDraws > 52 && failedDraws < 156);
        const std::uint32_t stateAfterFailure = RandSeed;

        RandSeed = stateAfterFailure;
        game->DealDraws = 0;
        QVERIFY(game->RunDealAttempt());
        const std::uint32_t secondDraws = game->DealDraws;
        DealStep secondSteps[StepCount];
        std::copy(std::begin(game->Steps), std::end(game->Steps), secondSteps);
        const std::string secondBoard = BoardRowsText(game->Board);

        RandSeed = FailingState;
        game->MakeDeal();
        QCOMPARE(game->DealAttempts, 2u);
        QCOMPARE(game->DealDraws, failedDraws + secondDraws);
        QVERIFY(std::equal(std::begin(game->Steps), std::end(game->Steps), secondSteps));
        QCOMPARE(QString::fromStdString(BoardRowsText(game->Board)), QString::fromStdString(secondBoard));
        QCOMPARE(QString::fromStdString(BoardRowsText(game->BoardBackup)), QString::fromStdString(secondBoard));
    }

private:
    RecordingView view;
    std::optional<PyramidGame> game;
};

QTEST_APPLESS_MAIN(TestDeal)
#include "tst_pyramid_deal.moc"
