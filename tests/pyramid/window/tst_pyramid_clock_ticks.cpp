// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardBrute.h"
#include "PyramidWindowFixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <vector>

// The Pyramid window's timer with its ticks delivered by the event loop, as
// the program runs: between games it ticks at the frame for the idle
// animation; in a game it wakes only when the clock's text changes, at each
// whole second since the game began; the frame rate is back the moment the
// game ends and when a game starts.

using namespace pyramid;

namespace {

const QString LossText = QString::fromUtf8("\r\r\r　　　残念でした　　　\r\r\r");

// The clock's text after `ms` of a game, written out: the minutes of the
// hour right-aligned in three places, the seconds in two.
QString ClockFor(std::int64_t ms)
{
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1分%2秒").arg(seconds / 60 % 60, 3).arg(seconds % 60, 2);
}

// One tick as the test saw it, right after the window handled it.
struct TickSeen {
    bool inGame;
    std::int64_t elapsedMs; // by the clock reading the tick made, since the game began
    QString clock;
    int periodMs; // what the timer was set to for the next tick
};

} // namespace

class TestClockTicks : public QObject, protected PyramidWindowFixture {
    Q_OBJECT
    std::vector<TickSeen> ticks;
    QElapsedTimer clock;         // the window's boot clock, as the test keeps it
    std::int64_t lastReadMs = 0; // the window's clock as the game last read it
    std::int64_t aheadMs = 0;    // how far the test has put the window's clock ahead

    bool AllCardsHidden() const
    {
        for (const TCard* card : form->Deck()->Cards)
            if (card->Visible())
                return false;
        return true;
    }

    // Lets the event loop run for about `ms`, ticks and all.
    static void RunLoop(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    std::vector<TickSeen> TicksInGame() const
    {
        std::vector<TickSeen> inGame;
        for (const TickSeen& t : ticks)
            if (t.inGame)
                inGame.push_back(t);
        return inGame;
    }

    bool LastMessageIsALoss() const { return !messages.empty() && QString::fromStdString(messages.back()) == LossText; }

private slots:
    void initTestCase()
    {
        InitOnce();
        TTimer::SetManualTicks(false); // the event loop delivers every tick here
        clock.start();
    }

    void init()
    {
        ticks.clear();
        aheadMs = 0;
        Open();
        // A clock of the test's own, running in real time, that the test can
        // put ahead; it stands a long way from zero, as a boot clock does.
        form->SteadyNowMs = [this] { return lastReadMs = 1000000 + clock.elapsed() + aheadMs; };
        const auto handler = form->Timer->OnTimer;
        form->Timer->OnTimer = [this, handler] {
            handler();
            ticks.push_back(
                {Game().GameRunning, lastReadMs - Game().StartTime, form->PanelTime->text(), form->Timer->PeriodMs()});
        };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY2(form->Deck(), "no first tick");
    }

    void cleanup() { Close(); }

    // Between games the frame; from the first tick of a game, each tick sets
    // the next one for the clock's next whole second and shows a second it
    // had not shown, 0分 0秒 first.
    void inAGameTheTimerWakesForTheClockOnly()
    {
        QCOMPARE(form->Timer->PeriodMs(), TTimer::ResolutionMs);
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QVERIFY(Game().GameRunning);
        QCOMPARE(form->Timer->PeriodMs(), TTimer::ResolutionMs); // the clock's first tick comes at once
        RunLoop(3300);

        const std::vector<TickSeen> inGame = TicksInGame();
        // The first at about 0 s, then one at each of 1, 2 and 3 s; a loaded
        // machine may drop or add one at the edges.
        QVERIFY2(inGame.size() >= 3 && inGame.size() <= 6,
                 qPrintable(QStringLiteral("%1 ticks in a game of about 3.3 s").arg(inGame.size())));
        QCOMPARE(inGame.front().clock, QString::fromUtf8("  0分 0秒"));
        QString shownBefore;
        for (const TickSeen& t : inGame) {
            const QByteArray where = QStringLiteral("the tick at %1 ms into the game").arg(t.elapsedMs).toUtf8();
            QVERIFY2(t.clock == ClockFor(t.elapsedMs), (where + " shows " + t.clock.toUtf8()).constData());
            QVERIFY2(t.periodMs == 1000 - t.elapsedMs % 1000,
                     (where + " set the next one " + QByteArray::number(t.periodMs) + " ms on").constData());
            QVERIFY2(t.clock != shownBefore, (where + " showed no new second").constData());
            shownBefore = t.clock;
        }
    }

    // A game button pressed while the tick is put off: the new game's clock
    // shows 0分 0秒 on the next frame.
    void aNewGameShowsItsClockAtOnce()
    {
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QTRY_VERIFY2(form->Timer->PeriodMs() > 100, "the game's tick was never put off to the next second");
        aheadMs += 7000; // the clock would show 7 s, were the old game still timed
        QTest::mouseClick(form->ButtonRevenge, Qt::LeftButton);
        QCOMPARE(form->Timer->PeriodMs(), TTimer::ResolutionMs);
        const std::size_t before = ticks.size();
        QTRY_VERIFY(ticks.size() > before);
        QCOMPARE(ticks[before].clock, QString::fromUtf8("  0分 0秒"));
    }

    // Out of sight the timer is slowed; seen again, the due tick comes at
    // once with the time since the game began.
    void seenAgainTheClockIsRightAtOnce()
    {
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QTRY_VERIFY2(form->Timer->PeriodMs() > 100, "the game's tick was never put off to the next second");
        form->hide();
        QCOMPARE(form->Timer->PeriodMs(), TTimer::UnseenPeriodMs);
        aheadMs += 5000;
        const std::size_t before = ticks.size();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(ticks.size() > before);
        QCOMPARE(ticks[before].clock, ClockFor(ticks[before].elapsedMs));
        QVERIFY2(ticks[before].elapsedMs >= 5000,
                 qPrintable(QStringLiteral("%1 ms into the game").arg(ticks[before].elapsedMs)));
        QCOMPARE(ticks[before].periodMs, int(1000 - ticks[before].elapsedMs % 1000));
    }

    // A game lost: the moment its box opens the timer is at the frame
    // again, and a tick behind the box takes the cards left away. Deals are
    // played with the first removal the board allows until one ends in a
    // dead end.
    void theFrameRateIsBackTheMomentTheGameEnds()
    {
        bool lost = false;
        int periodWhenTheBoxOpened = -1;
        bool cardsGoneBehindTheBox = false;
        duringMessage = [&] {
            if (!LastMessageIsALoss())
                return; // a lucky win: the next deal
            lost = true;
            periodWhenTheBoxOpened = form->Timer->PeriodMs();
            QVERIFY(fixture::CardsOnBoard(Game().Board) > 0);
            QTRY_VERIFY2(AllCardsHidden(), "the cards left stayed on the table behind the box");
            cardsGoneBehindTheBox = true;
        };
        for (int deal = 0; deal < 50 && !lost; ++deal) {
            QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
            QTRY_VERIFY2(form->Timer->PeriodMs() > TTimer::ResolutionMs,
                         "the game's tick was never put off to the next second");
            while (Game().GameRunning) {
                std::uint8_t free[CardCount];
                const int n = fixture::FreeSlots(Game().Board, free);
                int first = -1, second = -1;
                for (int i = 0; i < n && first < 0; ++i) {
                    if (fixture::Rank(free[i]) == fixture::KingRank)
                        first = free[i];
                    for (int j = i + 1; j < n && first < 0; ++j)
                        if (fixture::Rank(free[i]) + fixture::Rank(free[j]) == fixture::PairSum)
                            first = free[i], second = free[j];
                }
                QVERIFY2(first >= 0, "a game with no removal left is still running");
                Press(first);
                if (second >= 0)
                    Press(second);
            }
        }
        QVERIFY2(lost, "no deal of 50 played into a dead end");
        QCOMPARE(periodWhenTheBoxOpened, TTimer::ResolutionMs);
        QVERIFY(cardsGoneBehindTheBox);
    }
};

QTEST_MAIN(TestClockTicks)
#include "tst_pyramid_clock_ticks.moc"
