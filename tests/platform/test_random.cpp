/*
 * Checks the generator behind Random, whose whole state is the global RandSeed. Each draw first
 * steps the state to state * 134775813 + 1, modulo 2^32, then scales the new state to the range
 * asked for. init puts the state back to 0 before each test, so no test depends on the draws of
 * another.
 */
#include "Random.h"

#include <QtTest>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void init() { RandSeed = 0; }

    void firstDrawsFromStateZero()
    {
        // The state goes 0, 1, 134775814; the second draw is 134775814 * 52 / 2^32 = 1.63, cut to
        // 1.
        const std::uint32_t expected[] = {0, 1, 44, 10, 14};
        for (std::uint32_t e : expected)
            QCOMPARE(Random(52), e);
    }

    void stateAdvancesByTheLinearCongruence()
    {
        RandSeed = 0xFFFFFFFFu;
        Random(7);
        QCOMPARE(RandSeed, static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
    }

    void rangeIsZeroToNMinusOne_data()
    {
        QTest::addColumn<std::uint32_t>("n");
        QTest::newRow("one") << 1u;
        QTest::newRow("two") << 2u;
        QTest::newRow("card") << 52u;
        QTest::newRow("width") << 840u;
        QTest::newRow("huge") << 0xFFFFFFFFu;
    }
    void rangeIsZeroToNMinusOne()
    {
        QFETCH(std::uint32_t, n);
        RandSeed = 12345;
        for (int i = 0; i < 10000; ++i)
            QVERIFY(Random(n) < n);
    }

    void oneAlwaysGivesZeroButAdvances()
    {
        const std::uint32_t before = RandSeed;
        QCOMPARE(Random(1), 0u);
        QVERIFY(RandSeed != before);
    }

    void highBitsOfTheProduct()
    {
        // The result is the top half of seed * n, not seed mod n.
        RandSeed = 0x7FFFFFFFu;
        // The state becomes 2012707836, giving 468, where a remainder would give 836.
        const std::uint32_t next = 0x7FFFFFFFu * 134775813u + 1u;
        QCOMPARE(Random(1000), static_cast<std::uint32_t>((std::uint64_t(next) * 1000u) >> 32));
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
