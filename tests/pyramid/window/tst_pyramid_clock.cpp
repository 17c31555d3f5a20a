// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pyramid window's clock: minutes and seconds of the game in progress,
// counted on the boot clock (the time a sleeping machine was away included),
// and kept once a game is over.
#include "PyramidWindowFixture.h"

#include <QProcess>
#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

using namespace pyramid;

namespace {
// A clock's reading in milliseconds.
std::int64_t ClockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

class TestPyramidClock : public PyramidWindowTest {
    Q_OBJECT

private slots:
    void clockShowsMinutesAndSeconds_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0LL << QString::fromUtf8("  0分 0秒");
        QTest::newRow("59 s") << 59999LL << QString::fromUtf8("  0分59秒");
        QTest::newRow("61 min 5 s") << 3665000LL << QString::fromUtf8("  1分 5秒");
        QTest::newRow("59 min 59 s") << 3599000LL << QString::fromUtf8(" 59分59秒");
    }

    void clockShowsMinutesAndSeconds()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        steadyMs = 1000000;
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        steadyMs += elapsedMs;
        const std::uint32_t seed = RandSeed;
        Tick();
        QCOMPARE(form->PanelTime->text(), text);
        QCOMPARE(RandSeed, seed); // a clock tick draws nothing
    }

    // A game left open while the machine sleeps goes on counting: on Linux
    // the monotonic clock (std::chrono::steady_clock) stops while the machine
    // is suspended, the boot clock goes on, and neither jumps with the wall
    // clock. On a machine that never slept the two read alike, so the test
    // runs itself again in a time namespace whose boot clock is more than a
    // day ahead of its monotonic one, as after a day asleep.
    void clockCountsTheTimeTheMachineSlept()
    {
        constexpr std::int64_t asleepSeconds = 100000;
        if (ClockMs(CLOCK_BOOTTIME) - ClockMs(CLOCK_MONOTONIC) < asleepSeconds * 1000 / 2) {
            // Root makes the time namespace itself. A user who is not root
            // needs a user namespace of its own for it, which the kernel
            // refuses inside a chroot (pbuilder, mock) and wherever user
            // namespaces are turned off; root is refused neither.
            const bool root = geteuid() == 0;
            QStringList args;
            if (!root)
                args << "--map-root-user";
            args << "--time"
                 << "--boottime" << QString::number(asleepSeconds) << QCoreApplication::applicationFilePath()
                 << QTest::currentTestFunction();
            QProcess inner;
            inner.setProcessChannelMode(QProcess::MergedChannels);
            inner.start("unshare", args);
            QVERIFY2(inner.waitForStarted(),
                     "unshare (util-linux) could not be started: this test runs itself "
                     "under `unshare --time` to give the boot clock a head start");
            QVERIFY2(inner.waitForFinished(60000), "the run under unshare did not end within 60 s");
            const QByteArray output = inner.readAll();
            if (!root && inner.exitCode() != 0 && output.startsWith("unshare: unshare failed"))
                QSKIP(("this user may make no user namespace here, so no time namespace either; as root "
                       "the test runs. unshare said: "
                       + output.trimmed())
                          .constData());
            QVERIFY2(inner.exitStatus() == QProcess::NormalExit && inner.exitCode() == 0,
                     ("the run under `unshare " + args.join(' ').toUtf8()
                      + "` failed (an error of unshare itself means that the kernel, older than 5.6, has no "
                        "time namespaces); its output:\n"
                      + output)
                         .constData());
            return;
        }
        TFormPyramid window(*trump); // its own clocks, not the test's
        const std::int64_t read = window.SteadyNowMs();
        const std::int64_t boot = ClockMs(CLOCK_BOOTTIME), monotonic = ClockMs(CLOCK_MONOTONIC);
        const QByteArray clocks = QString("the window's clock reads %1 ms, the boot clock %2 ms, the monotonic %3 ms")
                                      .arg(read)
                                      .arg(boot)
                                      .arg(monotonic)
                                      .toUtf8();
        QVERIFY2(std::abs(read - boot) < 1000, clocks.constData());
        QVERIFY2(std::abs(read - monotonic) >= 1000, clocks.constData());
    }

    void clockKeepsItsLastTimeAfterAGame()
    {
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        steadyMs += 42000;
        Tick();
        for (int i = StepCount - 1; i >= 0; --i) {
            Press(Game().Steps[i].Card1);
            if (Game().Steps[i].Card2 != EMPTY)
                Press(Game().Steps[i].Card2);
        }
        steadyMs += 60000;
        Tick();
        Tick();
        QCOMPARE(form->PanelTime->text(), QString::fromUtf8("  0分42秒"));
    }
};

QTEST_MAIN(TestPyramidClock)
#include "tst_pyramid_clock.moc"
