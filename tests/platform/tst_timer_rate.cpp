// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "Timer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

// How often a window's timer really ticks, counted as the event loop
// delivers the ticks. PeriodMs() says only what interval the timer was
// given, which reads the same whatever kind of timer carries it: a very
// coarse timer asked for 16 ms rounds it to no wait at all and ticks as fast
// as the loop can spin, and only a count shows that. The bounds are loose,
// so that a loaded machine or a sanitized build never trips them, and two
// sided: far too many ticks is the fault they are there for.

namespace {

const TFontSpec Font{"Sans", 12, false};

// Runs the event loop for about `ms` and returns how many ticks the timer
// had, and in `elapsedMs` how long the loop really ran.
int TicksWhileTheLoopRuns(TTimer& timer, int ms, qint64& elapsedMs)
{
    int ticks = 0;
    timer.OnTimer = [&ticks] { ++ticks; };
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    elapsedMs = clock.elapsed();
    timer.OnTimer = nullptr;
    return ticks;
}

} // namespace

class TestTimerRate : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm> main_; // made first, so that closing another window only hides it

private slots:
    void initTestCase()
    {
        TTimer::SetManualTicks(false);
        main_ = std::make_unique<TForm>("main", 100, 100, clTeal, Font);
    }

    // A seen window's 1 ms timer ticks about once a frame (16 ms, 62 a
    // second); an unseen one's about once a second. The count is held between
    // a third and one and a half of what the period gives over the time the
    // loop really ran, give or take two ticks at the window's edges.
    void ticksAsOftenAsThePeriodSays_data()
    {
        QTest::addColumn<bool>("seen");
        QTest::addColumn<int>("countOverMs");
        QTest::addColumn<int>("expectedPeriodMs");
        QTest::newRow("a window that can be seen: about a frame's rate, over a second") << true << 1000 << 16;
        QTest::newRow("a window nobody sees: about once a second, over four") << false << 4000 << 1000;
    }
    void ticksAsOftenAsThePeriodSays()
    {
        QFETCH(bool, seen);
        QFETCH(int, countOverMs);
        QFETCH(int, expectedPeriodMs);
        TForm form("f", 100, 100, clTeal, Font);
        if (seen) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        TTimer timer(&form);
        timer.SetInterval(1);
        QCOMPARE(timer.PeriodMs(), expectedPeriodMs);

        qint64 elapsedMs = 0;
        const int ticks = TicksWhileTheLoopRuns(timer, countOverMs, elapsedMs);
        const double periods = double(elapsedMs) / expectedPeriodMs;
        const int fewest = std::max(1, int(periods / 3) - 2);
        const int most = int(periods * 1.5) + 2;
        qInfo("%d ticks in %lld ms", ticks, elapsedMs);
        QVERIFY2(ticks >= fewest && ticks <= most,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms at a period of %3 ms; expected %4 to %5")
                                .arg(ticks)
                                .arg(elapsedMs)
                                .arg(expectedPeriodMs)
                                .arg(fewest)
                                .arg(most)));
    }
};

QTEST_MAIN(TestTimerRate)
#include "tst_timer_rate.moc"
