// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonRules.h"

#include <QTest>
#include <vector>

using namespace simon;

// The data tables carry whole vectors of cards as column values, which pass through Qt's metatype
// system. The macro has to stand outside every namespace and after CardFace is fully defined.
Q_DECLARE_METATYPE(std::vector<CardFace>)

namespace {
// The four values must stay distinct: if H equalled S, the row "suit changes" would describe a
// valid run.
constexpr std::uint8_t C = 0, D = 1, H = 2, S = 3;
CardFace F(std::uint8_t suit, std::uint8_t rank)
{
    return {suit, rank};
}
// Builds the thirteen cards in column order, King first and Ace last, so the back of the vector is
// the card at the column's open end.
std::vector<CardFace> WholeSuit(std::uint8_t suit)
{
    std::vector<CardFace> cards;
    for (int rank = 13; rank >= 1; --rank)
        cards.push_back(F(suit, static_cast<std::uint8_t>(rank)));
    return cards;
}
} // namespace

// Checks the rule and geometry functions on plain values, with no table or game set up. Qt Test
// pairs each slot with the one of the same name ending in _data and runs it once per row, so the
// column names and types given there must match the QFETCH lines exactly.
class TestSimonRules : public QObject {
    Q_OBJECT
private slots:
    void validRun_data()
    {
        QTest::addColumn<std::vector<CardFace>>("run");
        QTest::addColumn<bool>("valid");
        // With no cards there is no first card to look at, so the answer has to be false without
        // reading the vector.
        QTest::newRow("no cards") << std::vector<CardFace>{} << false;
        QTest::newRow("one card") << std::vector<CardFace>{F(H, 7)} << true;
        QTest::newRow("hearts 5 4 3") << std::vector<CardFace>{F(H, 5), F(H, 4), F(H, 3)} << true;
        QTest::newRow("suit changes") << std::vector<CardFace>{F(H, 5), F(H, 4), F(S, 3)} << false;
        QTest::newRow("rank rises") << std::vector<CardFace>{F(C, 4), F(C, 5)} << false;
        QTest::newRow("rank skips") << std::vector<CardFace>{F(C, 6), F(C, 4)} << false;
        QTest::newRow("rank repeats") << std::vector<CardFace>{F(D, 6), F(D, 6)} << false;
        // The first two pairs are in order and only 7 to 5 breaks the run, so a check that stops
        // before the last pair would let it through.
        QTest::newRow("break at the end") << std::vector<CardFace>{F(S, 9), F(S, 8), F(S, 7), F(S, 5)} << false;
        QTest::newRow("King to Ace") << WholeSuit(D) << true;
    }
    void validRun()
    {
        QFETCH(std::vector<CardFace>, run);
        QFETCH(bool, valid);
        QCOMPARE(IsValidRun(run), valid);
    }

    void columnTakes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lastRank");
        QTest::addColumn<int>("firstRank");
        QTest::addColumn<bool>("takes");
        // An empty column has no last card, so the 0 given as its rank must not count: compared by
        // rank, it would refuse the King and the Ace alike.
        QTest::newRow("empty takes a King") << 0 << 0 << 13 << true;
        QTest::newRow("empty takes an Ace") << 0 << 0 << 1 << true;
        QTest::newRow("8 takes a 7") << 3 << 8 << 7 << true;
        QTest::newRow("9 refuses a 7") << 3 << 9 << 7 << false;
        QTest::newRow("7 refuses a 7") << 3 << 7 << 7 << false;
        QTest::newRow("6 refuses a 7") << 1 << 6 << 7 << false;
        QTest::newRow("King refuses a King") << 5 << 13 << 13 << false;
        QTest::newRow("2 takes an Ace") << 8 << 2 << 1 << true;
    }
    void columnTakes()
    {
        QFETCH(int, length);
        QFETCH(int, lastRank);
        QFETCH(int, firstRank);
        QFETCH(bool, takes);
        QCOMPARE(ColumnTakes(length, static_cast<std::uint8_t>(lastRank), static_cast<std::uint8_t>(firstRank)), takes);
    }

    void columnAtLeftEdge_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("column");
        QTest::newRow("-80 names none") << -80 << 0;
        // Division of ints rounds toward zero, so -79 / 80 is 0 just as 79 / 80 is. Column 1
        // therefore answers from -79 to 79, while column 2 starts at 80.
        QTest::newRow("-79 truncates to column 1") << -79 << 1;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("column 1 at rest") << 40 << 1;
        QTest::newRow("79") << 79 << 1;
        QTest::newRow("80") << 80 << 2;
        QTest::newRow("column 2 at rest") << 120 << 2;
        // Column 5 rests at 360 and its strip runs from 320 to 399, so 40 pixels to the left still
        // counts but 40 to the right is column 6.
        QTest::newRow("column 5, 40 to the left") << 320 << 5;
        QTest::newRow("column 5, 39 to the right") << 399 << 5;
        QTest::newRow("column 5, 40 to the right") << 400 << 6;
        QTest::newRow("799") << 799 << 10;
        QTest::newRow("800 names none") << 800 << 0;
        QTest::newRow("far left") << -5000 << 0;
        QTest::newRow("far right") << 5000 << 0;
    }
    void columnAtLeftEdge()
    {
        QFETCH(int, left);
        QFETCH(int, column);
        QCOMPARE(ColumnAtLeftEdge(left), column);
    }

    void columnAtBaseX_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("left of the bases") << 37 << 0;
        QTest::newRow("base 1, left edge") << 40 << 1;
        QTest::newRow("base 1, right edge") << 111 << 1;
        QTest::newRow("base 4, left edge") << 280 << 4;
        QTest::newRow("base 4, right edge") << 351 << 4;
        QTest::newRow("base 10, right edge") << 831 << 10;
        QTest::newRow("right of the bases") << 870 << 0;
        QTest::newRow("negative") << -200 << 0;
    }
    void columnAtBaseX()
    {
        QFETCH(int, x);
        QFETCH(int, column);
        QCOMPARE(ColumnAtBaseX(x), column);
    }

    void completeSuit_data()
    {
        QTest::addColumn<std::vector<CardFace>>("column");
        QTest::addColumn<bool>("complete");
        auto spades = WholeSuit(S);
        QTest::newRow("King to Ace alone") << spades << true;
        auto under = spades;
        // Fifteen cards, of which the last thirteen decide the answer.
        under.insert(under.begin(), {F(H, 2), F(C, 9)});
        QTest::newRow("King to Ace under other cards") << under << true;
        auto twelve = spades;
        twelve.erase(twelve.begin());
        QTest::newRow("Queen to Ace") << twelve << false;
        auto foreignKing = twelve;
        // Brings the count back to thirteen with ranks still falling from 13 to 1, so only the
        // suit of the first card can refuse it.
        foreignKing.insert(foreignKing.begin(), F(H, 13));
        QTest::newRow("King of another suit on top") << foreignKing << false;
        auto aceMissing = spades;
        aceMissing.pop_back();
        // All thirteen spades are present, but the order is now Ace, King down to 2, so counting
        // cards or ranks is not enough.
        aceMissing.insert(aceMissing.begin(), F(S, 1));
        QTest::newRow("thirteen cards, Ace not at the end") << aceMissing << false;
        QTest::newRow("no cards") << std::vector<CardFace>{} << false;
    }
    void completeSuit()
    {
        QFETCH(std::vector<CardFace>, column);
        QFETCH(bool, complete);
        QCOMPARE(EndsWithCompleteSuit(column), complete);
    }

    void geometry()
    {
        // The strips: column c's cards lie in the middle of the strip that names c.
        for (int c = 1; c <= ColumnCount; ++c) {
            QCOMPARE(ColumnAtLeftEdge(ColumnLeft(c)), c);
            QCOMPARE(ColumnAtBaseX(ColumnLeft(c)), c);
            // The last pixel of a card is its left edge plus 71: for column 10, 760 + 71 = 831.
            QCOMPARE(ColumnAtBaseX(ColumnLeft(c) + CardWidth - 1), c);
        }
        QCOMPARE(ColumnLeft(1), 40);
        QCOMPARE(ColumnLeft(10), 760);
        QCOMPARE(ColumnLeft(10) + CardWidth, 832);
        QCOMPARE(DepthTop(8), 240);
        QCOMPARE(DepthTop(13), 390);
    }
};

// Creates no application object, which is enough here because the tests only call functions and
// need no event loop.
QTEST_APPLESS_MAIN(TestSimonRules)
#include "tst_simon_rules.moc"
