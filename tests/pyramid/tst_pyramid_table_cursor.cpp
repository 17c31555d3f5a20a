// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cursor on the Pyramid table, and the words a screen reader
// says for a card and for its place. Where a move leads was worked out by
// hand from the layout: pyramid row r starts half a card pitch (38 px) left
// of row r - 1, and the eight columns below start 38 px left of row 7.
#include "BoardFixture.h"
#include "CardNames.h"
#include "TableCursor.h"

#include <QtTest>
#include <cstring>

using namespace pyramid;
using namespace pyramid::fixture;

// Stands outside the namespaces because the macro specialises a Qt template.
Q_DECLARE_METATYPE(pyramid::Cell)

namespace {

// Every playing cell holds a card, but those listed as emptied.
void FillBoard(BoardTable& board, const std::vector<Cell>& emptied)
{
    // Sets the cells outside the playing area to EMPTY too, so a cursor that strays there finds no
    // card.
    std::memset(board, EMPTY, sizeof(board));
    // Slots are numbered along the playing cells, so each card is distinct and a cell's card can
    // be worked out from its position.
    int slot = 0;
    for (Cell cell : PlayingCells())
        board[cell.Row][cell.Col] = static_cast<std::uint8_t>(slot++);
    for (Cell cell : emptied)
        board[cell.Row][cell.Col] = EMPTY;
}

// The cursor put on a cell as a game would leave it: reset to the apex,
// then walked there with moves that only a full row could not take.
TableCursor CursorAt(const BoardTable& board, Cell at)
{
    TableCursor cursor;
    BoardTable full;
    FillBoard(full, {});
    cursor.Reset(full);
    // Relies on Down keeping column 1 when two cards are equally near, which holds from the apex
    // to the front row.
    for (int r = 1; r < at.Row; ++r)
        cursor.Move(CursorMove::Down, full);
    while (cursor.At().Col < at.Col)
        cursor.Move(CursorMove::Right, full);
    // Only now does the real board come in. If the wanted cell is empty there, Follow moves the
    // cursor elsewhere, so callers with thinned boards check where it stands.
    cursor.Follow(board);
    return cursor;
}

std::vector<CursorMove> ParseMoves(const QString& keys)
{
    // One letter for each move. Anything other than U, D or L counts as Right, so a mistyped
    // letter is not reported.
    std::vector<CursorMove> moves;
    for (QChar key : keys) {
        switch (key.toLatin1()) {
        case 'U':
            moves.push_back(CursorMove::Up);
            break;
        case 'D':
            moves.push_back(CursorMove::Down);
            break;
        case 'L':
            moves.push_back(CursorMove::Left);
            break;
        default:
            moves.push_back(CursorMove::Right);
            break;
        }
    }
    return moves;
}

} // namespace

// Boards are filled directly and no game is played, so the tests rest on the layout and the
// cursor's own rules alone. CursorAt brings the cursor to its starting cell, then Move, Follow,
// Reset or Clear is tried on a chosen board.
class TestTableCursor : public QObject {
    Q_OBJECT
private slots:
    // The walk the other rows rely on: from the apex, Down keeps the leftmost
    // card of each row and Right walks along it.
    void walkFromTheApexReachesEveryCell()
    {
        BoardTable board;
        FillBoard(board, {});
        for (Cell cell : PlayingCells())
            QCOMPARE(CellText(CursorAt(board, cell).At()), CellText(cell));
    }

    // Each row gives the emptied cells, the starting cell, the keys pressed in turn and the cell
    // reached. Cards in a row stand 76 px apart, so a cell usually has two neighbours 38 px to
    // either side in the next row, and the tie rule decides.
    void moves_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("to");
        // The apex: nothing above it or beside it; below, two cards 38 px
        // either side, and the tie keeps column 1.
        QTest::newRow("apex up, left, right stay") << ""
                                                   << "1,1"
                                                   << "ULR"
                                                   << "1,1";
        QTest::newRow("apex down: the same column on a tie") << ""
                                                             << "1,1"
                                                             << "D"
                                                             << "2,1";
        // Both steps are ties: (4,2) and (4,3) lie equally near (5,3), then (5,3) and (5,4)
        // equally near (4,3). Keeping the column each time brings the cursor back.
        QTest::newRow("up then down comes back") << ""
                                                 << "5,3"
                                                 << "UD"
                                                 << "5,3";
        // Row 2 has no column 3 to keep. (2,2) is 38 px away and (2,1) 114 px, so the nearer one
        // is taken.
        QTest::newRow("up from the right end: the one card near") << ""
                                                                  << "3,3"
                                                                  << "U"
                                                                  << "2,2";
        QTest::newRow("down from the left end") << ""
                                                << "6,1"
                                                << "D"
                                                << "7,1";
        QTest::newRow("row ends: right stays") << ""
                                               << "4,4"
                                               << "R"
                                               << "4,4";
        QTest::newRow("row ends: left stays") << ""
                                              << "4,1"
                                              << "L"
                                              << "4,1";
        QTest::newRow("left and right along a row") << ""
                                                    << "6,3"
                                                    << "RRL"
                                                    << "6,4";
        // Right looks for the next card along the row, not the next cell, and so crosses a gap of
        // any width.
        QTest::newRow("emptied cells are passed over") << "4,2 4,3"
                                                       << "4,1"
                                                       << "R"
                                                       << "4,4";
        // Row 2 is empty, so the move goes on to row 3, where (3,2) lies straight below the apex
        // and the outer two are 76 px off.
        QTest::newRow("a row with no card left is passed over") << "2,1 2,2"
                                                                << "1,1"
                                                                << "D"
                                                                << "3,2";
        // (7,1) would have won the tie from (6,1). With it gone, (7,2), also 38 px away, is the
        // nearest.
        QTest::newRow("nearest card of a thinned row") << "7,1"
                                                       << "6,1"
                                                       << "D"
                                                       << "7,2";
        // The columns below: column c lies 38 px left of pyramid cell (7,c).
        QTest::newRow("pyramid foot down to the columns") << ""
                                                          << "7,1"
                                                          << "D"
                                                          << "8,1";
        // (8,7) and (8,8) lie 38 px to either side of (7,7), and the same column wins again.
        QTest::newRow("pyramid foot right end down") << ""
                                                     << "7,7"
                                                     << "D"
                                                     << "8,7";
        // Column 8 has no counterpart in row 7. The nearest card is (7,7), 38 px to the left.
        QTest::newRow("last column up to the pyramid") << ""
                                                       << "8,8"
                                                       << "U"
                                                       << "7,7";
        QTest::newRow("first column up to the pyramid") << ""
                                                        << "8,1"
                                                        << "U"
                                                        << "7,1";
        QTest::newRow("down a column") << ""
                                       << "8,3"
                                       << "DD"
                                       << "10,3";
        QTest::newRow("front card down stays") << ""
                                               << "10,3"
                                               << "D"
                                               << "10,3";
        QTest::newRow("up a column") << ""
                                     << "10,5"
                                     << "UU"
                                     << "8,5";
        // Seven moves reach column 8. The eighth finds no card further right and leaves the cursor
        // where it is.
        QTest::newRow("across the columns") << ""
                                            << "9,1"
                                            << "RRRRRRRR"
                                            << "9,8";
        // Down does not skip to another row while row 8 still has cards. (8,4) is 38 px from (7,3)
        // and (8,2) is 114 px.
        QTest::newRow("a thinned column: nearest in the row") << "8,3 9,3 10,3"
                                                              << "7,3"
                                                              << "D"
                                                              << "8,4";
        // Nothing is left below (9,4), so the move is refused and the cursor does not jump to
        // another column.
        QTest::newRow("a front row with no card left") << "10,1 10,2 10,3 10,4 10,5 10,6 10,7 10,8"
                                                       << "9,4"
                                                       << "D"
                                                       << "9,4";
    }

    void moves()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, from);
        QFETCH(QString, keys);
        QFETCH(QString, to);
        BoardTable board;
        FillBoard(board, ParseCells(emptied));
        TableCursor cursor = CursorAt(board, ParseCells(from).front());
        // Makes sure the walk ended on the cell named, since an emptied starting cell would have
        // sent the cursor elsewhere.
        QCOMPARE(CellText(cursor.At()), "(" + from + ")");
        for (CursorMove move : ParseMoves(keys))
            cursor.Move(move, board);
        // A move that leads nowhere must leave the cursor in place and not switch it off.
        QVERIFY(cursor.Active());
        QCOMPARE(CellText(cursor.At()), "(" + to + ")");
    }

    // A cursor whose card was taken goes to the nearest card left.
    void followsATakenCard_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("to");
        // Neighbours were taken but not the cursor's own card, so it must not move.
        QTest::newRow("a card still there stays") << "5,2"
                                                  << "5,3 6,2"
                                                  << "5,2";
        // (6,2) and (6,3) both lie 38 px across and 48 up; the same column wins.
        QTest::newRow("foot of the pyramid: the card it covered") << "7,3"
                                                                  << "7,3 7,4"
                                                                  << "6,3";
        // (10,2) is gone as well, so the nearest card is the one just uncovered in the same
        // column.
        QTest::newRow("front card: the one behind it") << "10,1"
                                                       << "10,1 10,2"
                                                       << "9,1";
        // (8,3) and (8,5) are both one card pitch away, 76 px, and neither shares the column. The
        // lower column number wins.
        QTest::newRow("back of an emptied column: the row beside") << "8,4"
                                                                   << "8,4 9,4 10,4"
                                                                   << "8,3";
        // The whole pyramid and the first three columns are gone. Of the cards left in row 8,
        // (8,4) and (8,5) lie 38 px to either side of the apex, and the tie goes to the lower
        // column.
        QTest::newRow("the apex, last of the pyramid, to the columns") << "1,1"
                                                                       << "1,1 2,1 2,2 3,1 3,2 3,3 4,1 4,2 4,3 4,4 "
                                                                          "5,1 5,2 5,3 5,4 5,5 6,1 6,2 6,3 6,4 6,5 "
                                                                          "6,6 7,1 7,2 7,3 7,4 7,5 7,6 7,7 "
                                                                          "8,1 8,2 8,3 9,1 9,2 9,3 10,1 10,2 10,3"
                                                                       << "8,4";
    }

    void followsATakenCard()
    {
        QFETCH(QString, at);
        QFETCH(QString, taken);
        QFETCH(QString, to);
        BoardTable full;
        FillBoard(full, {});
        // The cursor is placed on the full board first, where each cell has a card. On the thinned
        // one it could not be put on a cell already taken.
        TableCursor cursor = CursorAt(full, ParseCells(at).front());
        BoardTable board;
        FillBoard(board, ParseCells(taken));
        cursor.Follow(board);
        QVERIFY(cursor.Active());
        QCOMPARE(CellText(cursor.At()), "(" + to + ")");
    }

    // No card to be on: between games, and once the last card is taken.
    void noCardNoCursor()
    {
        BoardTable full;
        FillBoard(full, {});
        TableCursor cursor;
        QVERIFY(!cursor.Active()); // before the first game
        cursor.Reset(full);
        QCOMPARE(CellText(cursor.At()), "(1,1)");
        cursor.Clear(); // the game ended
        QVERIFY(!cursor.Active());
        // The board is full here, so there are cards to go to. Neither Move nor Follow may wake a
        // cleared cursor; it takes a Reset.
        cursor.Move(CursorMove::Down, full);
        cursor.Follow(full);
        QVERIFY(!cursor.Active());

        cursor.Reset(full);
        BoardTable empty;
        // All playing cells are listed as emptied, which leaves a board with no card to follow to.
        FillBoard(empty, std::vector<Cell>(PlayingCells().begin(), PlayingCells().end()));
        cursor.Follow(empty);
        QVERIFY(!cursor.Active());
    }

    // The card under the cursor, on a board whose slots count along the
    // playing cells: the apex holds 0, rows 2 to 4 hold 1 to 9, so (5,2) 11.
    void cardOnTheCursorsCell()
    {
        BoardTable full;
        FillBoard(full, {});
        TableCursor cursor;
        QCOMPARE(cursor.CardOn(full), std::nullopt); // before the first game
        cursor.Reset(full);
        QCOMPARE(cursor.CardOn(full), std::optional<std::uint8_t>(0));
        // Rows 1 to 4 hold ten cards, slots 0 to 9, so (5,1) has slot 10 and (5,2) slot 11.
        cursor = CursorAt(full, C(5, 2));
        QCOMPARE(cursor.CardOn(full), std::optional<std::uint8_t>(11));
        BoardTable taken;
        FillBoard(taken, {C(5, 2)});
        // CardOn reads the board it is given, so a cursor still standing on a taken card reports
        // none and not the old slot.
        QCOMPARE(cursor.CardOn(taken), std::nullopt); // taken, before Follow moves on
        cursor.Clear();
        QCOMPARE(cursor.CardOn(full), std::nullopt); // the game ended
    }

    // Reset prefers the apex but must not stand on an empty cell. (2,1) and (2,2) are equally
    // near, and the lower column is chosen.
    void resetWithTheApexGoneTakesTheNearest()
    {
        BoardTable board;
        FillBoard(board, {C(1, 1)});
        TableCursor cursor;
        cursor.Reset(board);
        QCOMPARE(CellText(cursor.At()), "(2,1)");
    }

    // Suits count from 0, as clubs, diamonds, hearts and spades, and ranks from 1. Ranks 1, 11, 12
    // and 13 are spoken as words, the others as digits.
    void cardNames_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("name");
        QTest::newRow("clubs ace") << 0 << 1 << "クラブのエース";
        QTest::newRow("clubs 2") << 0 << 2 << "クラブの2";
        QTest::newRow("diamonds 10") << 1 << 10 << "ダイヤの10";
        QTest::newRow("hearts 7") << 2 << 7 << "ハートの7";
        QTest::newRow("hearts jack") << 2 << 11 << "ハートのジャック";
        QTest::newRow("spades queen") << 3 << 12 << "スペードのクイーン";
        QTest::newRow("spades king") << 3 << 13 << "スペードのキング";
        // Values outside the deck give an empty text. The two rows try one past the last suit and
        // one below the first rank.
        QTest::newRow("no suit 4") << 4 << 1 << "";
        QTest::newRow("no rank 0 (a sprite not yet dealt a face)") << 0 << 0 << "";
    }

    void cardNames()
    {
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(CardName(static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank))),
                 name);
    }

    // Rows 1 to 7 are named by their row in the pyramid and the place from the left. Rows 8 to 10
    // are named by column and counted from the top again, so row r is card r - 7 of its column.
    void placeTexts_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("apex") << "1,1"
                              << "ピラミッド 1段目 左から1枚目";
        QTest::newRow("pyramid") << "3,2"
                                 << "ピラミッド 3段目 左から2枚目";
        QTest::newRow("pyramid foot, right end") << "7,7"
                                                 << "ピラミッド 7段目 左から7枚目";
        QTest::newRow("back of a column") << "8,5"
                                          << "ピラミッドの下 左から5列目 上から1枚目";
        // Row 9 gives 9 - 7 = 2, the second card from the top of column 1.
        QTest::newRow("middle of a column") << "9,1"
                                            << "ピラミッドの下 左から1列目 上から2枚目";
        QTest::newRow("front of the last column") << "10,8"
                                                  << "ピラミッドの下 左から8列目 上から3枚目";
    }

    void placeTexts()
    {
        QFETCH(QString, cell);
        QFETCH(QString, text);
        // The text is compared whole, including its spaces, since it is what a screen reader is
        // given.
        QCOMPARE(QString::fromStdString(PlaceText(ParseCells(cell).front())), text);
    }
};

QTEST_APPLESS_MAIN(TestTableCursor)
#include "tst_pyramid_table_cursor.moc"
