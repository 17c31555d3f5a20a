// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include <QtTest>
#include <ctime>

// Compares DecodeTime, Format and Now with values worked out by hand or read from the C library's
// clock. Qt Test runs decodeTime and format once for each row that the matching _data slot adds,
// and QFETCH reads the columns by name.
class TestDateTime : public QObject {
    Q_OBJECT
private slots:
    void decodeTime_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("sec");
        QTest::addColumn<int>("msec");
        // DecodeTime takes days, so the rows scale milliseconds to a fraction of a day: 3665000 ms
        // is 3600 + 60 + 5 seconds, hence 1:01:05.
        auto ms = [](double millis) { return millis / 86400000.0; };
        QTest::newRow("zero") << 0.0 << 0 << 0 << 0 << 0;
        QTest::newRow("59 s") << ms(59000) << 0 << 0 << 59 << 0;
        QTest::newRow("61 min 5 s") << ms(3665000) << 1 << 1 << 5 << 0;
        QTest::newRow("just under a day") << ms(86399999) << 23 << 59 << 59 << 999;
        QTest::newRow("whole days dropped") << 3.0 + ms(125250) << 0 << 2 << 5 << 250;
        QTest::newRow("noon on a date") << 45000.5 << 12 << 0 << 0 << 0;
    }
    void decodeTime()
    {
        QFETCH(double, days);
        QFETCH(int, hour);
        QFETCH(int, min);
        QFETCH(int, sec);
        QFETCH(int, msec);
        // No clock field can reach these start values, so an output that DecodeTime leaves unset
        // fails the comparison.
        std::uint16_t h = 99, m = 99, s = 99, x = 9999;
        DecodeTime(days, h, m, s, x);
        QCOMPARE(int(h), hour);
        QCOMPARE(int(m), min);
        QCOMPARE(int(s), sec);
        QCOMPARE(int(x), msec);
    }

    void format_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<long long>("a");
        QTest::addColumn<long long>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("clock zero") << "%3d分%2d秒" << 0LL << 0LL << "  0分 0秒";
        QTest::newRow("clock 59 s") << "%3d分%2d秒" << 0LL << 59LL << "  0分59秒";
        QTest::newRow("wider than field") << "%3d分%2d秒" << 1234LL << 5LL << "1234分 5秒";
        QTest::newRow("no width") << "%d-%d" << 7LL << 8LL << "7-8";
        // Both arguments are passed in each row, so this one also shows that a surplus value is
        // ignored.
        QTest::newRow("percent") << "%d%%" << 90LL << 0LL << "90%";
        QTest::newRow("negative") << "%4d" << -5LL << 0LL << "  -5";
    }
    void format()
    {
        QFETCH(QString, format);
        QFETCH(long long, a);
        QFETCH(long long, b);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Format(format.toStdString(), {a, b})), expected);
    }

    void formatWithMissingArgumentKeepsText()
    {
        QCOMPARE(QString::fromStdString(Format("%3d and %2d", {4})), QString("  4 and %2d"));
    }

    void nowIsLocalDaysSince1899()
    {
        const double now = Now();
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        // 25569 days lie between 30 December 1899 and 1 January 1970. tm_gmtoff, in seconds east
        // of UTC, shifts the count to local time.
        const double expected = 25569.0 + double(t + local.tm_gmtoff) / 86400.0;
        // The two clocks are read one after the other, and time() drops the fraction of a second,
        // hence the tolerance of five seconds.
        QVERIFY(std::abs(now - expected) < 5.0 / 86400.0);
    }
};

QTEST_APPLESS_MAIN(TestDateTime)
#include "test_datetime.moc"
