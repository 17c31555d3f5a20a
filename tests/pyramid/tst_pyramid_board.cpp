// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"
#include "PyramidGame.h"
#include "RecordingView.h"

#include <QtTest>

#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;

// Checks the board's geometry and rules on positions set by hand: where each cell's sprite lies,
// what PlaceCard changes, which cards IsFree lets go, and how BoardRowsText prints. Tests write
// Board directly to make gaps, and the view's log shows the calls the game makes.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so gaps made in one case
    // don't reach the next.
    void init() { FreshGame(view, game); }

    // Both halves of the table are centred on x = 416 and every sprite lies
    // wholly on the 840 x 680 table.
    void everyCellLiesOnTheTable()
    {
        for (Cell cell : PlayingCells()) {
            const ScreenPos pos = CellScreenPos(cell.Row, cell.Col);
            // A card is 72 x 96, so its right and bottom edges are checked too: the front row's
            // top of 552 ends at 648.
            QVERIFY2(pos.Left >= 0 && pos.Top >= 0 && pos.Left + 72 <= 840 && pos.Top + 96 <= 680,
                     qPrintable(CellText(cell)));
        }
        for (int row = 1; row <= 10; ++row) {
            const int last = row <= 7 ? row : 8;
            // Midpoint of the row's outer edges. Row 7 runs from 152 to 608 + 72 = 680, which
            // gives 832 / 2 = 416.
            const int middle = (CellScreenPos(row, 1).Left + CellScreenPos(row, last).Left + 72) / 2;
            QCOMPARE(middle, 416);
        }
    }

    void placeCardPutsTheCardAndItsSpriteOnTheCell()
    {
        LoadHandDeal(*game, {});
        game->Board[7][7] = EMPTY;
        // Switched on after the setup, so the log holds PlaceCard's calls alone.
        view.Logging = true;
        game->PlaceCard(7, 7, 51);
        QCOMPARE(game->Board[7][7], std::uint8_t(51));
        QVERIFY(game->CardPlace[51] == C(7, 7));
        // Row 7 starts at 152 and columns are 76 apart, so column 7 is at 152 + 6 * 76 = 608.
        QCOMPARE(LogLines(view.Log), QStringList({"move 51 608 312", "front 51"}));
        view.Log.clear();
        game->PlaceCard(10, 1, 0);
        QVERIFY(game->CardPlace[0] == C(10, 1));
        QCOMPARE(LogLines(view.Log), QStringList({"move 0 114 552", "front 0"}));
    }

    void isFree_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("free");
        // clang-format off
        QTest::newRow("apex on a full board") << "" << "1,1" << false;
        QTest::newRow("apex, only (2,1) gone") << "2,1" << "1,1" << false;
        QTest::newRow("apex, only (2,2) gone") << "2,2" << "1,1" << false;
        QTest::newRow("apex, both below gone") << "2,1 2,2" << "1,1" << true;
        QTest::newRow("(6,6), both below gone") << "7,6 7,7" << "6,6" << true;
        QTest::newRow("(6,6), only (7,7) gone") << "7,7" << "6,6" << false;
        QTest::newRow("(6,1), both below gone") << "7,1 7,2" << "6,1" << true;
        QTest::newRow("(6,1), only (7,2) gone") << "7,2" << "6,1" << false;
        // (4,2) lies under (5,2) and (5,3); the emptied cells are near it but don't cover it.
        QTest::newRow("(4,2), other cells gone") << "5,1 5,4 6,2" << "4,2" << false;
        QTest::newRow("pyramid bottom left, full board") << "" << "7,1" << true;
        QTest::newRow("pyramid bottom right, full board") << "" << "7,7" << true;
        QTest::newRow("stock front row, full board") << "" << "10,5" << true;
        QTest::newRow("stock middle row, full board") << "" << "9,3" << false;
        QTest::newRow("stock middle row, front card gone") << "10,3" << "9,3" << true;
        QTest::newRow("stock middle row, neighbour gone") << "10,2 10,4" << "9,3" << false;
        // (9,8) still covers (8,8), so a gap further forward frees nothing.
        QTest::newRow("stock back row, front card only gone") << "10,8" << "8,8" << false;
        QTest::newRow("stock back row, column in front gone") << "10,8 9,8" << "8,8" << true;
        // clang-format on
    }
    void isFree()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, card);
        QFETCH(bool, free);
        LoadHandDeal(*game, {});
        const Cell asked = ParseCells(card).front();
        const std::uint8_t slot = At(game->Board, asked);
        // Only Board changes here, so the rows expecting true need IsFree to see the gaps there.
        for (Cell cell : ParseCells(emptied))
            game->Board[cell.Row][cell.Col] = EMPTY;
        QCOMPARE(game->IsFree(slot), free);
    }

    void boardRowsTextShowsRowsOfSlots()
    {
        LoadHandDeal(*game, {{C(1, 1), 26}, {C(10, 8), 5}});
        game->Board[7][3] = EMPTY;
        const QStringList lines = QString::fromStdString(BoardRowsText(game->Board)).split('\n');
        // The split keeps the empty part after the last newline, hence the eleventh entry.
        QCOMPARE(lines.size(), 11); // ten rows, each ending in a newline
        QCOMPARE(lines.at(0), QString("26"));
        QCOMPARE(lines.at(6).split(' ').size(), 7);
        // Columns count from 1 and the split from 0, so index 2 is column 3. The dash keeps the
        // gap's place in the row.
        QCOMPARE(lines.at(6).split(' ').at(2), QString("-"));
        QCOMPARE(lines.at(9).split(' ').size(), 8);
        QCOMPARE(lines.at(9).split(' ').last(), QString("5"));
        QCOMPARE(lines.at(10), QString());
    }

private:
    RecordingView view;
    // Declared after the view it plays on, so it is destroyed first.
    std::optional<PyramidGame> game;
};

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_pyramid_board.moc"
