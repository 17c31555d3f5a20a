// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {
// Runs the process in another time zone until it goes, then puts back the
// zone it had.
class ZoneForTest {
public:
    explicit ZoneForTest(const QByteArray& zone)
        : hadZone_(qEnvironmentVariableIsSet("TZ"))
        , oldZone_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library takes its zone from TZ when tzset runs; localtime_r need not look at the
        // variable again, so a change to TZ without this call may go unnoticed.
        tzset();
    }
    ~ZoneForTest()
    {
        if (hadZone_)
            qputenv("TZ", oldZone_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy's destructor would put the old zone back while the first object still needs the new
    // one.
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    // Tells an unset TZ from an empty one, since qgetenv gives an empty array for both. Both
    // members are filled before the constructor's body overwrites TZ.
    bool hadZone_;
    QByteArray oldZone_;
};
} // namespace

// Date-times here are doubles: whole days, with the time of day as the fraction, so 45000.5 is
// noon on day 45000. The _data slots supply rows to the test of the same name, which runs once for
// each row.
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
        auto ms = [](double millis) { return millis / 86400000.0; };
        QTest::newRow("zero") << 0.0 << 0 << 0 << 0 << 0;
        QTest::newRow("59 s") << ms(59000) << 0 << 0 << 59 << 0;
        QTest::newRow("61 min 5 s") << ms(3665000) << 1 << 1 << 5 << 0;
        // The last millisecond of the day: rounding up anywhere would carry it to 24:00.
        QTest::newRow("just under a day") << ms(86399999) << 23 << 59 << 59 << 999;
        // 125250 ms is 2 min 5.25 s; the three whole days must not show up in the hour.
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
        // Start values beyond any expected field, so an output that DecodeTime leaves unwritten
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
        // The width is a minimum: four digits in a field of three are kept whole.
        QTest::newRow("wider than field") << "%3d分%2d秒" << 1234LL << 5LL << "1234分 5秒";
        QTest::newRow("no width") << "%d-%d" << 7LL << 8LL << "7-8";
        // Both numbers are passed on every row, so this one also shows that a spare argument is
        // ignored.
        QTest::newRow("percent") << "%d%%" << 90LL << 0LL << "90%";
        // The sign counts towards the width: "-5" fills two of the four places.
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
        // The second specifier has no argument and stays in the output as written.
        QCOMPARE(QString::fromStdString(Format("%3d and %2d", {4})), QString("  4 and %2d"));
    }

    // Known instants in zones with an offset, worked out by hand from the
    // calendar: 1970-01-01 is day 25569, 2024-01-01 day 45292.
    void localDateTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("msSinceEpoch");
        QTest::addColumn<double>("days");
        QTest::newRow("UTC: the epoch") << QByteArray("UTC") << 0LL << 25569.0;
        // Nine hours are 9 / 24 = 0.375 of a day.
        QTest::newRow("Tokyo, UTC+9: the epoch is 09:00") << QByteArray("Asia/Tokyo") << 0LL << 25569.375;
        // 1 March is 31 + 29 days after 1 January in the leap year 2024: 45292 + 60 = 45352.
        QTest::newRow("Tokyo: 2024-03-01 12:00 UTC is 21:00")
            << QByteArray("Asia/Tokyo") << 1709294400000LL << 45352.0 + 21.0 / 24;
        QTest::newRow("Tokyo: 2024-03-01 15:30 UTC is 00:30 the next day")
            << QByteArray("Asia/Tokyo") << 1709307000000LL << 45353.0 + 0.5 / 24;
        QTest::newRow("Tokyo: milliseconds kept") << QByteArray("Asia/Tokyo") << 250LL << 25569.375 + 0.25 / 86400;
        // A negative instant: the result is 08:59:59.999 on the same Tokyo day.
        QTest::newRow("Tokyo: a millisecond before the epoch")
            << QByteArray("Asia/Tokyo") << -1LL << 25569.375 - 0.001 / 86400;
        QTest::newRow("New York in summer, UTC-4: 2024-07-04 16:00 UTC is noon")
            << QByteArray("America/New_York") << 1720108800000LL << 45477.5;
        QTest::newRow("New York in winter, UTC-5: 2024-01-15 03:00 UTC is 22:00 the day before")
            << QByteArray("America/New_York") << 1705287600000LL << 45305.0 + 22.0 / 24;
    }
    void localDateTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, msSinceEpoch);
        QFETCH(double, days);
        // Must come before the conversion. Its destructor also runs when a failed check returns
        // early, so the next row starts from the original zone.
        const ZoneForTest inZone(zone);
        const double got = LocalDateTime(msSinceEpoch);
        // Compared to the millisecond: a double of about 45000 days holds far finer.
        QVERIFY2(std::llround(got * 86400000.0) == std::llround(days * 86400000.0),
                 qPrintable(QString("%1 days, expected %2").arg(got, 0, 'f', 9).arg(days, 0, 'f', 9)));
    }

    // Now() is the local date-time of this instant: in Tokyo, nine hours
    // ahead of the days since 1899 in UTC.
    void nowIsLocalDaysSince1899()
    {
        const ZoneForTest inTokyo("Asia/Tokyo");
        const double now = Now();
        const std::time_t t = std::time(nullptr);
        // Tokyo keeps no daylight saving time, so the nine hours hold on whatever date the test
        // runs.
        const double expected = 25569.0 + (double(t) + 9 * 3600) / 86400.0;
        // Five seconds, in days, cover the gap between the two clock reads and the whole seconds
        // of std::time; a wrong zone would be off by far more.
        QVERIFY2(std::abs(now - expected) < 5.0 / 86400.0,
                 qPrintable(
                     QString("Now() is %1 days, the clock in Tokyo %2").arg(now, 0, 'f', 6).arg(expected, 0, 'f', 6)));
    }
};

QTEST_APPLESS_MAIN(TestDateTime)
#include "test_datetime.moc"
