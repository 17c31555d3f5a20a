// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "Timer.h"
#include "WindowSight.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <memory>

// A timer owned by a widget ticks at most once a second while the widget's
// window cannot be seen, and at its full rate from the moment it can. On Qt's
// offscreen platform a shown window is exposed and a hidden one is not; a
// window never shown has no native window at all. A timer with no window (no
// owner, or one that is no widget) is never slowed: test_controls has its rows.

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
        timer.OnTimer = [this] { ++count; };
    }
    int count = 0;
};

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

    // One timer through a window's life: never shown, shown, hidden.
    void slowWhileUnseenFullRateTheMomentItIsSeen()
    {
        TForm form("f", 100, 100, clTeal, Font);
        TTimer timer(&form);
        timer.SetInterval(1);
        Ticks ticks(timer);
        QCOMPARE(timer.PeriodMs(), TTimer::UnseenPeriodMs);

        // Unseen, it still ticks, but not more than once a second: a window
        // of 2.5 s after a tick holds at most the ticks at about 1 and 2 s
        // (and a third, were the platform's coarse timer to come early).
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count >= 1, "no tick came from a window never shown", 5000);
        const int before = ticks.count;
        QTest::qWait(2500);
        QVERIFY2(ticks.count - before <= 3,
                 qPrintable(QStringLiteral("%1 ticks in 2.5 s unseen").arg(ticks.count - before)));

        // At the moment the window turns seen the timer is at the frame, and
        // the tick that is due is already waiting in the event queue: the
        // next pass of the loop delivers it.
        int periodWhenSeen = -1, ticksWhenSeen = -1, ticksOnNextPass = -1;
        connect(TWindowSight::Of(&form), &TWindowSight::SeenChanged, &form, [&](bool seen) {
            if (!seen || periodWhenSeen >= 0)
                return;
            periodWhenSeen = timer.PeriodMs();
            ticksWhenSeen = ticks.count;
            QCoreApplication::sendPostedEvents(&timer);
            ticksOnNextPass = ticks.count;
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(periodWhenSeen, TTimer::ResolutionMs);
        QCOMPARE(ticksOnNextPass, ticksWhenSeen + 1);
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
#include "test_unseen_timer.moc"
