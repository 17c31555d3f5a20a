// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonWindowFixture.h"

#include <QScopeGuard>

// The Simon window is made hidden and never shown by the program: its timer
// ticks at most once a second for as long as nobody can see it, and at the
// frame once it is shown, as the tests that play it show it. Real ticks,
// offscreen, where a shown window is exposed.

class TestFormSimonUnseen : public QObject {
    Q_OBJECT
    SimonWindowFixture f;

private slots:
    void initTestCase() { f.InitOnce(); }
    void init() { f.NewForm(); }
    void cleanupTestCase() { f.form.reset(); }

    void ticksOnceASecondWhileHiddenAndEveryFrameOnceShown()
    {
        TTimer::SetManualTicks(false);
        const auto manualAgain = qScopeGuard([] { TTimer::SetManualTicks(true); });
        TTimer* timer = f.form->TimerStart;
        int ticks = 0;
        const auto handler = timer->OnTimer;
        timer->OnTimer = [&] {
            ++ticks;
            handler();
        };
        const auto ownHandler = qScopeGuard([&] { timer->OnTimer = handler; });
        QCOMPARE(timer->PeriodMs(), TTimer::UnseenPeriodMs);

        // The first tick makes the deck, hidden as it is. How often a timer
        // nobody sees really ticks, tst_unseen_timer counts.
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= 1, "the hidden window's timer never ticked", 5000);
        QVERIFY(f.form->Deck());

        f.ShowForm();
        QCOMPARE(timer->PeriodMs(), TTimer::ResolutionMs);
        const int shown = ticks;
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= shown + 10, "the shown window's timer does not tick on", 5000);

        // Its close button only hides it, and the timer slows again.
        QTest::mouseClick(f.form->ButtonClose, Qt::LeftButton);
        QVERIFY(f.form->isHidden());
        QCOMPARE(timer->PeriodMs(), TTimer::UnseenPeriodMs);
    }
};

QTEST_MAIN(TestFormSimonUnseen)
#include "tst_simon_window_unseen.moc"
