// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormPyramid.h"
#include "FormSimon.h"
#include "Timer.h"
#include "WindowSight.h"
#include "Windows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

// The program's windows on a real X server under a window manager (run by
// under_openbox.sh): a game is started, then the Pyramid window is put out of
// sight as a player does it, minimised or left behind on another workspace.
// Unseen, its timer ticks at most once a second; seen again, it is at the
// frame at once, and the clock on its first tick shows the time since the
// game began.

namespace {

constexpr int WindowManagerMs = 10000; // how long the window manager may take to act
constexpr int UnseenMs = 3500;         // how long the window stays out of sight

enum class Away { Minimised, OtherWorkspace };

// One tick of the Pyramid timer, as the test saw it.
struct TickSeen {
    qint64 atMs;   // on the test's own clock, from just before the game began
    bool exposed;  // whether the window could be seen then
    QString clock; // the clock's text after the tick
};

// The clock's text for a game that has run `ms` milliseconds, written out:
// minutes right-aligned in three places, seconds in two.
QString ClockFor(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1分%2秒").arg(seconds / 60 % 60, 3).arg(seconds % 60, 2);
}

bool Xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Away)

class TestUnseen : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;
    TFormPyramid* pyramid = nullptr;
    QElapsedTimer sinceBegin;
    std::vector<TickSeen> ticks;

    bool Exposed() const { return pyramid->windowHandle() && pyramid->windowHandle()->isExposed(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        windows = std::make_unique<Windows>();
        pyramid = windows->FormPyramid.get();
        QCOMPARE(windows->FormSimon->TimerStart->PeriodMs(), TTimer::UnseenPeriodMs); // never shown
        windows->ShowMain();
        QVERIFY(QTest::qWaitForWindowExposed(pyramid, WindowManagerMs));
        QVERIFY(QTest::qWaitForWindowActive(pyramid, WindowManagerMs));
        QCOMPARE(pyramid->Timer->PeriodMs(), TTimer::ResolutionMs);

        const auto handler = pyramid->Timer->OnTimer;
        pyramid->Timer->OnTimer = [this, handler] {
            handler();
            ticks.push_back({sinceBegin.elapsed(), Exposed(), pyramid->PanelTime->text()});
        };
        sinceBegin.start();
        QTest::mouseClick(pyramid->ButtonBegin, Qt::LeftButton);
        QVERIFY(pyramid->Game().GameRunning);
    }

    void slowWhileUnseenRightAgainWhenSeen_data()
    {
        QTest::addColumn<Away>("away");
        QTest::newRow("minimised") << Away::Minimised;
        QTest::newRow("left on another workspace") << Away::OtherWorkspace;
    }
    void slowWhileUnseenRightAgainWhenSeen()
    {
        QFETCH(Away, away);
        // In a game the shown window's timer wakes once a second, for its clock.
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.size() >= 2, "the shown window's timer does not tick", WindowManagerMs);

        if (away == Away::Minimised)
            pyramid->showMinimized();
        else
            QVERIFY(Xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")}));
        QTRY_VERIFY2_WITH_TIMEOUT(!Exposed(), "the window manager did not take the window out of sight",
                                  WindowManagerMs);
        QCOMPARE(pyramid->Timer->PeriodMs(), TTimer::UnseenPeriodMs);

        // At most once a second: in 3.5 s the ticks at about 1, 2 and 3 s,
        // and a fourth were the platform's coarse timer early.
        const std::size_t unseen = ticks.size();
        QTest::qWait(UnseenMs);
        QVERIFY2(ticks.size() - unseen <= 4,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms unseen").arg(ticks.size() - unseen).arg(UnseenMs)));

        int periodWhenSeen = -1;
        const auto watch = connect(TWindowSight::Of(pyramid), &TWindowSight::SeenChanged, this,
                                   [&](bool seen) { periodWhenSeen = seen ? pyramid->Timer->PeriodMs() : -1; });
        const std::size_t before = ticks.size();
        if (away == Away::Minimised)
            pyramid->showNormal();
        else
            QVERIFY(Xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
        QTRY_VERIFY2_WITH_TIMEOUT(Exposed(), "the window did not come back", WindowManagerMs);
        disconnect(watch);
        QCOMPARE(periodWhenSeen, TTimer::ResolutionMs);

        // The first tick with the window seen again shows the time since the
        // game began, by the test's clock (started just before the game, so
        // ahead of the game's by the few milliseconds the click took).
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.size() > before && ticks.back().exposed, "no tick after the window came back",
                                  WindowManagerMs);
        auto first = ticks.begin() + static_cast<std::ptrdiff_t>(before);
        while (!first->exposed)
            ++first;
        const QString expected = ClockFor(first->atMs), orJustBefore = ClockFor(first->atMs - 200);
        qInfo("%d ticks in %d ms unseen; on the first tick seen again, %lld ms after the game began: \"%s\"",
              int(before - unseen), UnseenMs, first->atMs, qPrintable(first->clock));
        QVERIFY2(first->clock == expected || first->clock == orJustBefore,
                 qPrintable(QStringLiteral("the clock shows \"%1\" %2 ms after the game began")
                                .arg(first->clock)
                                .arg(first->atMs)));
    }

    void cleanupTestCase() { windows.reset(); }
};

QTEST_MAIN(TestUnseen)
#include "tst_unseen.moc"
