// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <QtTest>
#include <algorithm>
#include <set>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void init() { RandSeed = 0; }

    void firstDrawsFromStateZero()
    {
        const std::uint32_t expected[] = {0, 1, 44, 10, 14};
        for (std::uint32_t e : expected)
            QCOMPARE(Random(52), e);
    }

    // The state after the first draws from 0, and after one draw from the
    // top of the range, where the product wraps modulo 2^32.
    void stateAdvancesByTheLinearCongruence_data()
    {
        QTest::addColumn<std::uint32_t>("start");
        QTest::addColumn<int>("draws");
        QTest::addColumn<std::uint32_t>("state");
        QTest::newRow("0, one draw") << 0u << 1 << 1u;
        QTest::newRow("0, two draws") << 0u << 2 << 134775814u;
        QTest::newRow("0, three draws") << 0u << 3 << 3698175007u;
        QTest::newRow("0, five draws") << 0u << 5 << 1172187917u;
        QTest::newRow("top, one draw") << 0xFFFFFFFFu << 1 << 4160191484u;
    }
    void stateAdvancesByTheLinearCongruence()
    {
        QFETCH(std::uint32_t, start);
        QFETCH(int, draws);
        QFETCH(std::uint32_t, state);
        RandSeed = start;
        for (int i = 0; i < draws; ++i)
            Random(7);
        QCOMPARE(RandSeed, state);
    }

    // The draws spread over the whole of 0 .. n - 1: from the top of the
    // product, every value of a small range comes up, and a wide range is
    // reached at both ends. A draw that took the low half of the product,
    // dropped a bit too many, or drew one short of n would miss an end.
    void drawsSpanZeroToNMinusOne_data()
    {
        QTest::addColumn<std::uint32_t>("n");
        QTest::newRow("one") << 1u;
        QTest::newRow("two") << 2u;
        QTest::newRow("card") << 52u;
        QTest::newRow("width") << 840u;
        QTest::newRow("huge") << 0xFFFFFFFFu;
    }
    void drawsSpanZeroToNMinusOne()
    {
        QFETCH(std::uint32_t, n);
        RandSeed = 12345;
        std::uint32_t lowest = n, highest = 0;
        std::set<std::uint32_t> seen;
        for (int i = 0; i < 10000; ++i) {
            const std::uint32_t r = Random(n);
            QVERIFY2(r < n, qPrintable(QString("draw %1 of %2 gave %3").arg(i).arg(n).arg(r)));
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
            if (n <= 840)
                seen.insert(r);
        }
        if (n <= 840) {
            QCOMPARE(seen.size(), std::size_t(n));
            return;
        }
        // 10000 draws over 2^32 values: the lowest and the highest lie within
        // a thousandth of the range of its ends.
        QVERIFY2(lowest < n / 1000, qPrintable(QString("lowest draw %1").arg(lowest)));
        QVERIFY2(highest > n - n / 1000, qPrintable(QString("highest draw %1").arg(highest)));
    }

    void oneAlwaysGivesZeroButAdvances()
    {
        const std::uint32_t before = RandSeed;
        QCOMPARE(Random(1), 0u);
        QVERIFY(RandSeed != before);
    }

    void highBitsOfTheProduct()
    {
        // The result is the top half of seed * n, not seed mod n: from
        // 0x7FFFFFFF the state becomes 2012707836, and the top half of
        // 2012707836 * 1000 is 468, where the state mod 1000 would be 836.
        RandSeed = 0x7FFFFFFFu;
        QCOMPARE(Random(1000), 468u);
        QCOMPARE(RandSeed, 2012707836u);
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
