// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChaosMonkey.h"
#include "Random.h"
#include "Timer.h"
#include "Windows.h"
#include "WinningLine.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

// The program's windows, made in the program's order and both shown, under
// random input: every event must leave both games whole, the windows open and
// the timers ticking.

namespace {

constexpr int EventsPerSeed = 3000;
constexpr int EventsWithRealTicks = 300;
constexpr int TickWaitMs = 10000; // generous: the sanitizer build is slow

// Counts a timer's ticks for as long as it lives, however the test ends.
class TickCounter {
public:
    explicit TickCounter(TTimer* timer)
        : timer_(timer)
        , handler_(timer->OnTimer)
    {
        timer_->OnTimer = [this] {
            ++ticks;
            handler_();
        };
    }
    ~TickCounter() { timer_->OnTimer = handler_; }
    int ticks = 0;

private:
    TTimer* timer_;
    std::function<void()> handler_;
};

// The timers tick through the event loop while one of these lives.
struct RealTicks {
    RealTicks() { TTimer::SetManualTicks(false); }
    ~RealTicks() { TTimer::SetManualTicks(true); }
};

} // namespace

class TestChaos : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;
    TFormPyramid* pyramid = nullptr;
    TFormSimon* simon = nullptr;

    // A left drag of the run at (column, depth) onto another column, as in play.
    void SimonDrag(const simon::ScriptedMove& m)
    {
        TCard* card = simon->Deck()->Cards[simon->Game().Columns[m.From][m.Depth]];
        const QPoint grip(20, 10);
        const QPoint from = card->pos() + grip;
        const QPoint to = QPoint(simon::ColumnLeft(m.To), simon::DepthTop(simon->Game().ColumnLength[m.To] + 1)) + grip;
        QWindow* window = simon->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    // Window states change through the window system: the size is set once
    // the window is back to normal, and waited for.
    void ShowSimonAtItsSize()
    {
        simon->showNormal();
        QTRY_VERIFY(!(simon->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
        simon->resize(simon::DesignClientWidth, simon::DesignClientHeight);
        QTRY_COMPARE(simon->size(), QSize(simon::DesignClientWidth, simon::DesignClientHeight));
    }

private slots:
    void initTestCase()
    {
        TTimer::SetManualTicks(true);
        RandSeed = 0;
        windows = std::make_unique<Windows>();
        pyramid = windows->FormPyramid.get();
        simon = windows->FormSimon.get();
        pyramid->show();
        simon->show();
        QVERIFY(QTest::qWaitForWindowExposed(pyramid));
        QVERIFY(QTest::qWaitForWindowExposed(simon));
    }
    void cleanupTestCase()
    {
        windows.reset();
        TTimer::SetManualTicks(false);
    }

    // The Simon deck is still in its creation order, which the winning line
    // needs: the line is played while the Pyramid window and the resizes go
    // on around it and input is thrown at every fall.
    void scriptedSimonWinAmidChaos()
    {
        ChaosMonkey monkey(*pyramid, *simon, 11);
        monkey.LoseReleases = false; // a lost release would leave the next drag to the pointer's grab
        QTest::mouseClick(simon->ButtonStart, Qt::LeftButton);
        int move = 0;
        for (const simon::ScriptedMove& m : simon::WinningLine) {
            for (int i = 0; i < 3; ++i)
                monkey.CalmEvent();
            QVERIFY2(monkey.Check().empty(), monkey.Check().c_str());
            ShowSimonAtItsSize();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(simon->Game().ColumnLength[m.From] >= m.Depth);
            monkey.AnswerAtOnce = ++move == int(std::size(simon::WinningLine)); // the win's box holds no new deal
            SimonDrag(m);
            QCOMPARE(int(simon->Game().ColumnLength[m.From]), m.Depth - 1);
            QVERIFY2(monkey.Check().empty(), monkey.Check().c_str());
        }
        QCOMPARE(int(simon->Game().SuitsLeft), 0);
        QVERIFY(simon->TimerStart->Enabled());
        QVERIFY(monkey.counts.eventsInFalls > 40);
        qInfo("%d events, %d in falls, %d boxes, %d resizes", monkey.counts.events, monkey.counts.eventsInFalls,
              monkey.counts.boxes, monkey.counts.resizes);
    }

    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomInput()
    {
        QFETCH(unsigned, seed);
        ChaosMonkey monkey(*pyramid, *simon, seed);
        for (int i = 0; i < EventsPerSeed; ++i) {
            monkey.Event();
            const std::string wrong = monkey.Check();
            QVERIFY2(wrong.empty(),
                     qPrintable(QStringLiteral("event %1: %2").arg(i).arg(QString::fromStdString(wrong))));
        }
        const ChaosMonkey::Counts& c = monkey.counts;
        qInfo(
            "%d events: %d boxes (%d real, %d events inside), %d cards taken, %d Simon moves, %d resizes, %d in "
            "falls, %d table keys, %d press actions",
            c.events, c.boxes, c.realBoxes, c.eventsInBoxes, c.cardsTaken, c.simonMoves, c.resizes, c.eventsInFalls,
            c.keys, c.pressActions);
        // The input reached the games and the boxes.
        QVERIFY(c.cardsTaken > 0);
        QVERIFY(c.simonMoves > 0);
        QVERIFY(c.boxes > 0 && c.eventsInBoxes > 0);
        QVERIFY(c.resizes > 0);
        QVERIFY(c.keys > 0 && c.pressActions > 0);
    }

    // The same with the timers running on their own through the event loop.
    void randomInputWithRealTicks()
    {
        ChaosMonkey monkey(*pyramid, *simon, 4);
        TickCounter pyramidTicks(pyramid->Timer);
        RealTicks realTicks;
        for (int i = 0; i < EventsWithRealTicks; ++i) {
            monkey.Event();
            if (i % 10 == 0)
                QTest::qWait(20);
            const std::string wrong = monkey.Check();
            QVERIFY2(wrong.empty(),
                     qPrintable(QStringLiteral("event %1: %2").arg(i).arg(QString::fromStdString(wrong))));
        }
        QVERIFY(pyramidTicks.ticks > 0);
    }

    // After all that, both windows still work: the Simon timer, given its
    // turn, ticks and animates; a new Pyramid game's clock runs in real time.
    void bothTimersStillTick()
    {
        const auto ownClock = pyramid->SteadyNowMs; // the window's real one
        ChaosMonkey monkey(*pyramid, *simon, 5);
        monkey.AnswerAtOnce = true;
        pyramid->showNormal();
        ShowSimonAtItsSize();
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(simon->ButtonGiveUp, Qt::LeftButton);
        QVERIFY(simon->TimerStart->Enabled());
        // The game starts on the monkey's clock stopped at the real time, so
        // that the real clock carries it on from there.
        monkey.clockMs = ownClock();
        QTest::mouseClick(pyramid->ButtonBegin, Qt::LeftButton);
        QVERIFY(pyramid->Game().GameRunning);
        QCOMPARE(monkey.Check(), std::string());
        pyramid->SteadyNowMs = ownClock;

        TickCounter pyramidTicks(pyramid->Timer), simonTicks(simon->TimerStart);
        const std::uint32_t seedBefore = RandSeed;
        const QString clockBefore = pyramid->PanelTime->text();
        {
            RealTicks realTicks;
            // In a game the Pyramid timer wakes once a second, for its clock.
            QTRY_VERIFY_WITH_TIMEOUT(pyramidTicks.ticks >= 2 && simonTicks.ticks > 10, TickWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(pyramid->PanelTime->text() != clockBefore, TickWaitMs);
        }

        QVERIFY(RandSeed != seedBefore); // the Simon idle animation drew its faces
        for (TCard* card : simon->Deck()->Cards)
            QVERIFY(!card->Visible());
        QVERIFY(pyramid->Game().GameRunning);
    }
};

QTEST_MAIN(TestChaos)
#include "tst_chaos.moc"
