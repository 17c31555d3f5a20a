// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "Timer.h"
#include "WindowSight.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

// A timer owned by a widget ticks at most once a second while the widget's
// window cannot be seen, and at its full rate from the moment it can. On Qt's
// offscreen platform a shown window is exposed and a hidden one is not; a
// window never shown has no native window at all. A timer with no window (no
// owner, or one that is no widget) is never slowed: tst_controls has its rows.
//
// PeriodMs() says only what interval the timer was given, which reads the
// same whatever kind of timer carries it: a very coarse timer asked for 16 ms
// rounds it to no wait at all and ticks as fast as the loop can spin. So the
// ticks the event loop really delivers are counted too, with bounds loose
// enough that a loaded machine or a sanitized build never trips them, and two
// sided: far too many ticks is the fault they are there for.

namespace {

enum class Owner {
    NeverShownWindow,
    WidgetOnNeverShownWindow,
    ShownWindow,
    WidgetOnShownWindow,
    WindowShownThenHidden,
    WindowClosed,
};

const TFontSpec Font{"Sans", 12, false};

// Counts a timer's ticks.
struct Ticks {
    explicit Ticks(TTimer& timer)
    {
        clock.start();
        timer.OnTimer = [this] {
            ++count;
            lastMs = clock.elapsed();
        };
    }
    qint64 MsSinceLast() const { return clock.elapsed() - lastMs; }
    int count = 0;
    qint64 lastMs = 0;
    QElapsedTimer clock;
};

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

Q_DECLARE_METATYPE(Owner)

class TestUnseenTimer : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm> main_; // the main window, so that closing another window only hides it

private slots:
    void initTestCase()
    {
        TTimer::SetManualTicks(false);
        main_ = std::make_unique<TForm>("main", 100, 100, clTeal, Font);
        main_->MakeMainForm();
    }

    // The period a timer gets when it is made, from its interval and where
    // its owner is: 1000 ms unseen, at least the frame otherwise.
    void periodFollowsTheOwnersWindow_data()
    {
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<unsigned>("interval");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("period");
        QTest::newRow("window never shown, 1 ms") << Owner::NeverShownWindow << 1u << false << 1000;
        QTest::newRow("widget on a window never shown") << Owner::WidgetOnNeverShownWindow << 1u << false << 1000;
        QTest::newRow("window shown, 1 ms: the frame") << Owner::ShownWindow << 1u << false << 16;
        QTest::newRow("widget on a shown window") << Owner::WidgetOnShownWindow << 1u << false << 16;
        QTest::newRow("window shown, then hidden") << Owner::WindowShownThenHidden << 1u << false << 1000;
        QTest::newRow("window shown, then closed (only hidden)") << Owner::WindowClosed << 1u << false << 1000;
        QTest::newRow("window shown, 250 ms") << Owner::ShownWindow << 250u << false << 250;
        QTest::newRow("window never shown, 250 ms") << Owner::NeverShownWindow << 250u << false << 1000;
        QTest::newRow("window never shown, 5 s: never hurried") << Owner::NeverShownWindow << 5000u << false << 5000;
        QTest::newRow("window never shown, ticks by hand") << Owner::NeverShownWindow << 1u << true << 0;
        QTest::newRow("window shown, ticks by hand") << Owner::ShownWindow << 1u << true << 0;
    }
    void periodFollowsTheOwnersWindow()
    {
        QFETCH(Owner, owner);
        QFETCH(unsigned, interval);
        QFETCH(bool, manual);
        QFETCH(int, period);
        TForm form("f", 100, 100, clTeal, Font);
        auto* widget = new QWidget(&form);
        if (owner != Owner::NeverShownWindow && owner != Owner::WidgetOnNeverShownWindow) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        if (owner == Owner::WindowShownThenHidden)
            form.hide();
        if (owner == Owner::WindowClosed)
            form.Close();
        TTimer::SetManualTicks(manual);
        const auto realTicks = qScopeGuard([] { TTimer::SetManualTicks(false); });
        QObject* ownerObject = &form;
        if (owner == Owner::WidgetOnNeverShownWindow || owner == Owner::WidgetOnShownWindow)
            ownerObject = widget;
        TTimer timer(ownerObject);
        timer.SetInterval(interval);
        QCOMPARE(timer.PeriodMs(), period);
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
    // A tick put off comes when it was put off to, and the ticks after it at
    // the period again; only a timer at its full rate is put off.
    void nextTickPutOff_data()
    {
        QTest::addColumn<bool>("seen");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<int>>("putOffs"); // NextTickIn's arguments, in turn
        QTest::addColumn<int>("period");
        QTest::newRow("seen: 400 ms") << true << false << true << QList<int>{400} << 400;
        QTest::newRow("seen: put off again, the latest counts") << true << false << true << QList<int>{400, 700} << 700;
        QTest::newRow("seen: 0 brings the frame back") << true << false << true << QList<int>{400, 0} << 16;
        QTest::newRow("seen, not put off: 0 changes nothing") << true << false << true << QList<int>{0} << 16;
        QTest::newRow("unseen: once a second, not put off") << false << false << true << QList<int>{400} << 1000;
        QTest::newRow("switched off: stays off") << true << false << false << QList<int>{400} << 0;
        QTest::newRow("ticks by hand: stays so") << true << true << true << QList<int>{400} << 0;
    }
    void nextTickPutOff()
    {
        QFETCH(bool, seen);
        QFETCH(bool, manual);
        QFETCH(bool, enabled);
        QFETCH(QList<int>, putOffs);
        QFETCH(int, period);
        TForm form("f", 100, 100, clTeal, Font);
        if (seen) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        TTimer::SetManualTicks(manual);
        const auto realTicks = qScopeGuard([] { TTimer::SetManualTicks(false); });
        TTimer timer(&form);
        timer.SetInterval(1);
        timer.SetEnabled(enabled);
        for (int ms : putOffs)
            timer.NextTickIn(ms);
        QCOMPARE(timer.PeriodMs(), period);
    }

    // Through the event loop: the put-off tick comes no sooner than it was
    // put off to, and with nothing putting the next one off the timer is
    // back at the frame.
    void putOffTickComesOnceThenThePeriod()
    {
        TForm form("f", 100, 100, clTeal, Font);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TTimer timer(&form);
        timer.SetInterval(1);
        QElapsedTimer sincePutOff;
        qint64 putOffTickAfterMs = -1;
        int ticks = 0;
        timer.OnTimer = [&] {
            if (++ticks == 1) {
                timer.NextTickIn(300);
                sincePutOff.start();
            } else if (ticks == 2) {
                putOffTickAfterMs = sincePutOff.elapsed();
            }
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= 2, "the put-off tick never came", 5000);
        QVERIFY2(putOffTickAfterMs >= 300, qPrintable(QStringLiteral("it came after %1 ms").arg(putOffTickAfterMs)));
        QCOMPARE(timer.PeriodMs(), TTimer::ResolutionMs);
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= 12, "the timer did not tick on at the frame", 5000);
    }

    // A window's clock puts each tick off to its next whole second; a
    // window nobody sees ticks once a second, and its ticks come in the
    // clock's wake-ups, not in wake-ups of their own, once the first of the
    // clock's ticks has brought them into step.
    void slowedTimersTickAlongAPutOffOne()
    {
        TForm seenForm("seen", 100, 100, clTeal, Font), unseenForm("unseen", 100, 100, clTeal, Font);
        seenForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seenForm));
        TTimer clock(&seenForm), slowed(&unseenForm);
        clock.SetInterval(1);
        slowed.SetInterval(1);
        QElapsedTimer clockStarted;
        clockStarted.start();
        bool inClockWakeUp = false;
        int clockTicks = 0, slowedAlong = 0, slowedAlone = 0;
        clock.OnTimer = [&] {
            ++clockTicks;
            clock.NextTickIn(1000 - int(clockStarted.elapsed() % 1000));
            inClockWakeUp = true;
            QMetaObject::invokeMethod(
                &seenForm, [&] { inClockWakeUp = false; }, Qt::QueuedConnection);
        };
        slowed.OnTimer = [&] {
            if (clockTicks > 0 && inClockWakeUp)
                ++slowedAlong;
            else if (clockTicks > 0)
                ++slowedAlone;
        };
        QEventLoop loop;
        QTimer::singleShot(4500, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        clock.OnTimer = slowed.OnTimer = nullptr;
        qInfo("the clock ticked %d times; the slowed timer %d times along with it, %d times alone", clockTicks,
              slowedAlong, slowedAlone);
        // At 0, then on the whole seconds 1 to 4, give or take one at the edges.
        QVERIFY2(clockTicks >= 3 && clockTicks <= 7, qPrintable(QStringLiteral("%1 clock ticks").arg(clockTicks)));
        QVERIFY2(slowedAlong >= 2 && slowedAlong <= 7, qPrintable(QStringLiteral("%1 ticks along").arg(slowedAlong)));
        QCOMPARE(slowedAlone, 0);
        QCOMPARE(slowed.PeriodMs(), TTimer::UnseenPeriodMs);
    }

    // One timer through a window's life: never shown, shown, hidden.
    void slowWhileUnseenFullRateTheMomentItIsSeen()
    {
        TForm form("f", 100, 100, clTeal, Font);
        TTimer timer(&form);
        timer.SetInterval(1);
        Ticks ticks(timer);
        QCOMPARE(timer.PeriodMs(), TTimer::UnseenPeriodMs);

        // Unseen, it still ticks (how often, ticksAsOftenAsThePeriodSays counts).
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count >= 1, "no tick came from a window never shown", 5000);
        // Start just after a slowed tick, so that the next one is most of a
        // second away and cannot come between here and the window turning
        // seen. Two frames on, a tick is due.
        const int first = ticks.count;
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count > first, "the unseen timer stopped", 5000);
        QTest::qWait(2 * TTimer::ResolutionMs);

        // At the moment the window turns seen the timer is at the frame, and
        // the tick that is due is already waiting in the event queue: the
        // next pass of the loop delivers it.
        // A loaded machine may still deliver a slowed tick within a frame of
        // that moment; then none is due yet, and none may come early.
        int periodWhenSeen = -1, ticksWhenSeen = -1, ticksOnNextPass = -1;
        qint64 msSinceTickWhenSeen = -1;
        connect(TWindowSight::Of(&form), &TWindowSight::SeenChanged, &form, [&](bool seen) {
            if (!seen || periodWhenSeen >= 0)
                return;
            periodWhenSeen = timer.PeriodMs();
            ticksWhenSeen = ticks.count;
            msSinceTickWhenSeen = ticks.MsSinceLast();
            QCoreApplication::sendPostedEvents(&timer);
            ticksOnNextPass = ticks.count;
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(periodWhenSeen, TTimer::ResolutionMs);
        const int due = msSinceTickWhenSeen >= TTimer::ResolutionMs ? 1 : 0;
        QCOMPARE(ticksOnNextPass, ticksWhenSeen + due);
        const int shown = ticks.count;
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count >= shown + 10, "the shown window's timer does not tick on", 5000);

        form.hide();
        QCOMPARE(timer.PeriodMs(), TTimer::UnseenPeriodMs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(timer.PeriodMs(), TTimer::ResolutionMs);

        // Switched off while unseen, it stays off when seen again.
        form.hide();
        timer.SetEnabled(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(timer.PeriodMs(), 0);
        const int off = ticks.count;
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count, off);
    }

    // A caret nobody can see does not blink: while no window can be seen the
    // flash time is 0 (Qt's "no blinking"), and it is the platform's again
    // the moment one can.
    void caretRestsWhileNoWindowIsSeen()
    {
        TForm first("first", 100, 100, clTeal, Font), second("second", 100, 100, clTeal, Font);
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        const int flashTime = QApplication::cursorFlashTime();
        QVERIFY(flashTime > 0);
        first.hide();
        QCOMPARE(QApplication::cursorFlashTime(), flashTime); // the second window can still be seen
        second.hide();
        QCOMPARE(QApplication::cursorFlashTime(), 0);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(QApplication::cursorFlashTime(), flashTime);
    }
};

QTEST_MAIN(TestUnseenTimer)
#include "tst_unseen_timer.moc"
