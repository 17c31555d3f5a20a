// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's timer and game buttons set off, in order, and where they
// leave the shared generator. Between games every tick draws from it, so the
// order of these steps decides which deal the next new-game press makes.
#include "BoardFixture.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <QtTest>

#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;

namespace {

// Generator states and drops worked out by tests/pyramid/golden/game_golden.py,
// which writes the generator and the deal generator out again from how the
// game is described and checks itself against the deal of state 0. From state
// 0 the first deal draws 149 numbers; each idle tick then draws a point on the
// 840 x 727 client area and a card, whose face goes 36 to the left of the
// point and 48 above it.
constexpr std::uint32_t AfterFirstDeal = 2356275517u;
constexpr std::uint32_t AfterFirstDrop = 3958868712u;  // draws 565, 58, 47
constexpr std::uint32_t AfterSecondDrop = 3981467495u; // draws 704, 495, 48
constexpr std::uint32_t AfterThirdDrop = 3154605418u;  // draws 232, 509, 38
constexpr std::uint32_t AfterFourthDrop = 679557345u;  // draws 419, 482, 8
// A new game's deal drawn right after the first deal (150 draws), and after
// the first tick's drop (152 draws); each succeeds at its first attempt.
constexpr std::uint32_t AfterDealBeforeFirstTick = 617067287u;
constexpr std::uint32_t AfterDealAfterFirstTick = 991157968u;

QString State(std::uint32_t state)
{
    return QStringLiteral("state %1").arg(state);
}

// What a game button logs once its deal is on the table: the table's colour,
// every sprite shown and deselected, the clock read; then whether it laid out
// the deal made last before it or another, and the generator's state.
QStringList GameStarted(const QString& deal, std::uint32_t state)
{
    return {"teal", "52 cards shown and deselected", "monotonic", deal, State(state)};
}

QString WinText()
{
    return QString::fromUtf8("\r\r\r　　　おめでとう　　　\r\r\r");
}

QString LossText()
{
    return QString::fromUtf8("\r\r\r　　　残念でした　　　\r\r\r");
}

// "1:01:05" or "0:00.999": hours, minutes and seconds, the last one or two
// optional, and milliseconds after a dot; in milliseconds.
std::int64_t Elapsed(const QString& text)
{
    const QStringList secondsAndMs = text.split('.');
    std::int64_t ms = 0;
    for (const QString& field : secondsAndMs.at(0).split(':'))
        ms = ms * 60 + field.toLongLong();
    ms *= 1000;
    if (secondsAndMs.size() > 1)
        ms += secondsAndMs.at(1).toLongLong();
    return ms;
}

// The view's log made short enough to read in a table: a run of sprites
// moved and raised onto their cells becomes "N cards placed" (a run ends when
// a card comes again, as it does at a new deal or a new attempt), StartGame's
// showing and deselecting of every sprite becomes one line, and each message
// box says which end it tells of (and whether the game was still running
// when it opened). Everything else stays as it was logged.
QStringList Compact(const QStringList& log, const std::vector<RecordingView::Message>& messages)
{
    QStringList out;
    QSet<QString> placed;
    int shown = 0;
    std::size_t message = 0;
    auto endRuns = [&] {
        if (!placed.isEmpty())
            out << QStringLiteral("%1 cards placed").arg(placed.size());
        placed.clear();
        if (shown > 0)
            out << QStringLiteral("%1 cards shown and deselected").arg(shown);
        shown = 0;
    };
    for (int i = 0; i < log.size(); ++i) {
        const QStringList words = log.at(i).split(' ');
        const QString next = i + 1 < log.size() ? log.at(i + 1) : QString();
        if (words.at(0) == "move" && next == "front " + words.at(1)) {
            if (shown > 0 || placed.contains(words.at(1)))
                endRuns();
            placed.insert(words.at(1));
            ++i;
            continue;
        }
        if (words.at(0) == "show" && next == "deselect " + words.at(1)) {
            if (!placed.isEmpty())
                endRuns();
            ++shown;
            ++i;
            continue;
        }
        endRuns();
        if (log.at(i) == "message" && message < messages.size()) {
            const QString text = QString::fromStdString(messages.at(message++).Text);
            QString line = "message " + text;
            if (text == WinText())
                line = QStringLiteral("message won");
            else if (text == LossText())
                line = QStringLiteral("message lost");
            // The game stops before its box opens: input and ticks come in while it is open.
            if (messages.at(message - 1).GameRunningWhenShown)
                line += QStringLiteral(" while the game still runs");
            out << line;
        } else {
            out << log.at(i);
        }
    }
    endRuns();
    return out;
}

// The two sequences side by side, the lines that differ marked.
QString SideBySide(const QStringList& actual, const QStringList& expected)
{
    qsizetype width = QStringLiteral("actual").size();
    for (const QString& line : actual)
        width = std::max(width, line.size());
    QString text = QStringLiteral("\n     %1 | expected\n").arg(QStringLiteral("actual"), -int(width));
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i), e = expected.value(i);
        text += QStringLiteral("  %1  %2 | %3\n").arg(a == e ? ' ' : '*').arg(a, -int(width)).arg(e);
    }
    return text;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT

    // Runs a row's actions. The game's own: "tick", "tick@1:01:05" (a tick
    // that long after the game started), "new" and "replay" (the two game
    // buttons); "state:N" puts the generator at state N; then ways to reach
    // an end: "hand" (the small deal of
    // BoardFixture.h put in as the deal last made), presses on its cards by
    // name ("KC", "AC", "QC"), "steps" (the deal's Steps taken in winning order
    // but the last), "last" (the last one), and "tick-in-box" (the next box
    // sees a timer tick while it is open). With marks, each action is followed
    // in the log by the generator's state, and each game button by whether it
    // laid out the deal made last before it or another.
    void Run(const QString& actions, bool marks)
    {
        for (const QString& action : actions.split(' ', Qt::SkipEmptyParts)) {
            const std::string dealBefore = BoardRowsText(game->BoardBackup);
            if (action == "tick") {
                game->Tick();
            } else if (action.startsWith("tick@")) {
                view.MonotonicValue = game->StartTime + Elapsed(action.mid(5));
                game->Tick();
            } else if (action == "new" || action == "replay") {
                if (action == "new")
                    game->NewGame();
                else
                    game->Replay();
                if (marks)
                    view.Log.push_back(BoardRowsText(game->Board) == dealBefore ? "same deal" : "another deal");
            } else if (action.startsWith("state:")) {
                RandSeed = action.mid(6).toUInt();
            } else if (action == "hand") {
                LoadHandDeal(*game, hand::Cards);
            } else if (action == "KC" || action == "AC" || action == "QC") {
                const int slot = action == "KC" ? hand::KingClubs : action == "AC" ? hand::AceClubs : hand::QueenClubs;
                game->CardMouseDown(static_cast<std::uint8_t>(slot), true);
            } else if (action == "steps" || action == "last") {
                // Steps 27 down to 1, or step 0 alone: each card of a pair pressed in turn.
                const int from = action == "steps" ? StepCount - 1 : 0;
                const int to = action == "steps" ? 1 : 0;
                for (int i = from; i >= to; --i) {
                    game->CardMouseDown(game->Steps[i].Card1, true);
                    if (game->Steps[i].Card2 != EMPTY)
                        game->CardMouseDown(game->Steps[i].Card2, true);
                }
            } else if (action == "tick-in-box") {
                view.DuringMessage = [this] { game->Tick(); };
            } else {
                QFAIL(qPrintable("unknown action " + action));
            }
            if (marks)
                view.Log.push_back(State(RandSeed).toStdString());
        }
    }

private slots:
    void sequence_data()
    {
        QTest::addColumn<QString>("before"); // run first, not logged
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QStringList>("log");
        const QString start = "tick replay"; // a game on the first deal, started after one drop
        // clang-format off
        QTest::newRow("first tick: deck, first deal, all hidden, one face dropped")
            << "" << "tick"
            << QStringList{"deck", "52 cards placed", "hide all", "stamp 47 529 10", State(AfterFirstDrop)};
        QTest::newRow("later idle tick: all hidden, three more draws")
            << "tick" << "tick"
            << QStringList{"hide all", "stamp 48 668 447", State(AfterSecondDrop)};

        QTest::newRow("replay before the first tick: deck and first deal, then a game on it")
            << "" << "replay"
            << QStringList{"deck", "52 cards placed"} + GameStarted("another deal", AfterFirstDeal);
        QTest::newRow("new game before the first tick: the first deal, then the game's own")
            << "" << "new"
            << QStringList{"deck", "52 cards placed", "52 cards placed"}
                   + GameStarted("another deal", AfterDealBeforeFirstTick);
        QTest::newRow("replay after the first tick: the first deal again, nothing drawn")
            << "tick" << "replay"
            << GameStarted("same deal", AfterFirstDrop);
        QTest::newRow("new game after the first tick: a deal drawn on from the drop")
            << "tick" << "new"
            << QStringList{"52 cards placed"} + GameStarted("another deal", AfterDealAfterFirstTick);
        QTest::newRow("replay after a new game: that game's deal, not the first")
            << "tick new" << "replay"
            << GameStarted("same deal", AfterDealAfterFirstTick);

        // The clock: the minutes within the hour in three places, the seconds
        // in two. A tick in a game draws nothing.
        QTest::newRow("tick in a game: the clock at 0 min 0 s, nothing drawn, nothing hidden")
            << start << "tick"
            << QStringList{"monotonic", "clock   0分 0秒", State(AfterFirstDrop)};
        QTest::newRow("clock: a tick later in the same second changes nothing")
            << start + " tick" << "tick@0:00.999"
            << QStringList{"monotonic", State(AfterFirstDrop)};
        QTest::newRow("clock: seconds")
            << start << "tick@0:07"
            << QStringList{"monotonic", "clock   0分 7秒", State(AfterFirstDrop)};
        QTest::newRow("clock: 59 s, then the first minute")
            << start << "tick@0:59 tick@1:00"
            << QStringList{"monotonic", "clock   0分59秒", State(AfterFirstDrop),
                           "monotonic", "clock   1分 0秒", State(AfterFirstDrop)};
        QTest::newRow("clock: the hour's last second, then the hour counts from 0 again")
            << start << "tick@59:59 tick@1:00:00"
            << QStringList{"monotonic", "clock  59分59秒", State(AfterFirstDrop),
                           "monotonic", "clock   0分 0秒", State(AfterFirstDrop)};
        QTest::newRow("clock: 61 min 5 s shows 1 min 5 s")
            << start << "tick@1:01:05"
            << QStringList{"monotonic", "clock   1分 5秒", State(AfterFirstDrop)};
        QTest::newRow("clock: whole days are dropped")
            << start << "tick@25:00:07"
            << QStringList{"monotonic", "clock   0分 7秒", State(AfterFirstDrop)};

        // The ends: the box opens with the game over, the pick is let go
        // once it closes, and the idle animation runs from the next tick,
        // inside the box or after it.
        QTest::newRow("win by a pair: the box, then the next tick hides the table and drops a face")
            << "tick tick replay steps" << "last tick"
            << QStringList{"select 31", "hide 31", "hide 45", "message won", "deselect 31", State(AfterSecondDrop),
                           "hide all", "stamp 38 196 461", State(AfterThirdDrop)};
        // State 4 is the first whose deal ends with a King alone: slot 12.
        QTest::newRow("win by a King: one press, the box, then the next tick drops a face")
            << "state:4 tick replay steps" << "last tick"
            << QStringList{"hide 12", "message won", State(1910354607u),
                           "hide all", "stamp 34 459 104", State(2850914194u)};
        // A dead end is declared at once, though a King (and a Queen) lie covered.
        QTest::newRow("loss: a tick while the box is open already drops a face")
            << "tick tick tick hand replay KC AC tick-in-box" << "QC"
            << QStringList{"hide 0", "hide 11", "message lost",
                           "hide all", "stamp 8 383 434",
                           "deselect 0", State(AfterFourthDrop)};
        // clang-format on
    }
    void sequence()
    {
        QFETCH(QString, before);
        QFETCH(QString, actions);
        QFETCH(QStringList, log);
        RandSeed = 0; // as at program start
        view = RecordingView{};
        game.emplace(view);
        view.GameRunningFlag = &game->GameRunning;
        Run(before, false);
        const std::size_t messagesBefore = view.Messages.size();
        view.Logging = true;
        Run(actions, true);
        const std::vector<RecordingView::Message> messages(view.Messages.begin() + messagesBefore, view.Messages.end());
        const QStringList actual = Compact(LogLines(view.Log), messages);
        QVERIFY2(actual == log, qPrintable(SideBySide(actual, log)));
        // After a box the game is over: no pick waiting, the board empty after a win only.
        if (!messages.empty()) {
            QVERIFY(!game->GameRunning);
            QCOMPARE(game->ClickState, ClickWaitFirst);
            QCOMPARE(game->CardsLeft == 0, QString::fromStdString(messages.back().Text) == WinText());
        }
    }

    // When the game wants its next tick, told to the view: in a game, when
    // the clock's next whole second is due; at the timer's own rate (0) the
    // moment a game starts, so that its first tick shows 0:00 at once, and
    // the moment it ends, so that the idle animation takes the cards away
    // on the next frame, behind the box ("box" marks where it opened).
    // Between games nothing is asked. Worked out from the times in the rows.
    void nextTick_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QStringList>("timer");
        const QString start = "tick replay";
        // clang-format off
        QTest::newRow("idle ticks ask nothing") << "" << "tick tick" << QStringList{};
        QTest::newRow("a game starts: its first tick at once") << "tick" << "replay" << QStringList{"next 0"};
        QTest::newRow("the game's first tick: the next second is 1000 ms on")
            << start << "tick" << QStringList{"next 1000"};
        QTest::newRow("at 0:07.250 the clock changes 750 ms on") << start << "tick@0:07.250" << QStringList{"next 750"};
        QTest::newRow("at 0:00.999, one millisecond on") << start << "tick@0:00.999" << QStringList{"next 1"};
        QTest::newRow("at 1:01:05 exactly, a whole second on") << start << "tick@1:01:05" << QStringList{"next 1000"};
        QTest::newRow("a tick that came early, within its second: the rest of that second")
            << start + " tick@0:03.400" << "tick@0:03.900" << QStringList{"next 100"};
        QTest::newRow("a new game in a game: its first tick at once")
            << start + " tick@0:02.500" << "new" << QStringList{"next 0"};
        QTest::newRow("a win: the frame rate is back before the box opens, and idle ticks ask nothing")
            << "tick tick replay steps tick@0:09.600" << "last tick" << QStringList{"next 0", "box"};
        QTest::newRow("a loss: the same")
            << "tick tick tick hand replay KC tick@0:04.200" << "AC QC tick" << QStringList{"next 0", "box"};
        // clang-format on
    }
    void nextTick()
    {
        QFETCH(QString, before);
        QFETCH(QString, actions);
        QFETCH(QStringList, timer);
        RandSeed = 0;
        view = RecordingView{};
        game.emplace(view);
        Run(before, false);
        view.Logging = true;
        view.DuringMessage = [this] { view.TimerLog.push_back("box"); };
        Run(actions, false);
        QCOMPARE(LogLines(view.TimerLog), timer);
    }

private:
    RecordingView view;
    std::optional<PyramidGame> game;
};

QTEST_APPLESS_MAIN(TestGame)
#include "tst_pyramid_game.moc"
