// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"
#include "ShuffleGoldens.h"
#include "SimonTableFixture.h"
#include "WinningLine.h"

#include <QTest>
#include <cstdio>
#include <sstream>
#include <vector>

using namespace simon;

// What the window's timer and buttons set going, in order, with the shared
// generator's state after every step. Every expected value comes from
// golden/simon_golden.py, which works them out from the rules without the
// program.

namespace {

// The faces of slots 0..51: the deck as made, and (from ShuffleGoldens.h) after shuffles from state 0.
const char* const Sorted =
    "CA C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK DA D2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ DK "
    "HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK";
using shuffle_golden::ShuffledAfterTick;
using shuffle_golden::ShuffledOnce;
using shuffle_golden::ShuffledTwice;

// Column 10 of the deck as made, dealt.
const char* const SortedColumn10 = "C10 D6 HA H8 SA S6 S10 SK";

// The loss box as the player reads it: three carriage returns, three
// ideographic spaces each side of the word, three carriage returns.
const QString LossBox = QString::fromUtf8("box \r\r\r\u3000\u3000\u3000残念でした\u3000\u3000\u3000\r\r\r");

// The generator's state after the first tick from 0, and after a tick
// that follows a shuffle from 0.
constexpr unsigned AfterTick = 3698175007u;
constexpr unsigned AfterShuffle = shuffle_golden::StateAfterOneShuffle;
constexpr unsigned AfterShuffleAndTick = 2546276754u;

// Plays the steps of a row on a game over the fake window. The steps:
//   tick, start, new, giveup    the timer's tick and the three buttons
//   size:WxH                    the window's client area becomes W x H
//   move:C.D>T                  a whole drag of the run from depth D of column C onto column T
//   grab:C.D>T                  a press on that card and a move over column T; no release
//   drag>T                      the held card moves on over column T
//   release                     the held card is released where it is
//   base:C                      a press on the table, on the base of column C
//   fall:STEP                   the winning line up to its first complete suit,
//                               with STEP done in the first pass of the fall
class Player {
public:
    Table t;

    Player()
    {
        // What a player would see behind the box: a run still picked up goes into the log.
        t.view.OnMessage = [this] {
            if (t.game.Dragging)
                t.view.Calls.push_back("a run still picked up");
        };
    }

    void Step(const std::string& step)
    {
        if (step == "tick")
            t.game.Tick();
        else if (step == "start")
            t.game.Start();
        else if (step == "new")
            t.game.NewGame();
        else if (step == "giveup")
            t.game.GiveUp();
        else if (step.starts_with("size:"))
            std::sscanf(step.c_str(), "size:%dx%d", &t.view.Width, &t.view.Height);
        else if (step.starts_with("move:")) {
            int from = 0, depth = 0, to = 0;
            std::sscanf(step.c_str(), "move:%d.%d>%d", &from, &depth, &to);
            t.DragTo(from, depth, to);
        } else if (step.starts_with("grab:")) {
            int from = 0, depth = 0, to = 0;
            std::sscanf(step.c_str(), "grab:%d.%d>%d", &from, &depth, &to);
            held_ = t.At(from, depth);
            t.game.CardMouseDown(held_, true, GripX, GripY);
            MoveHeld(to);
        } else if (step.starts_with("drag>")) {
            MoveHeld(std::stoi(step.substr(5)));
        } else if (step == "release") {
            t.game.CardMouseUp(held_, true, pointerX_, pointerY_);
        } else if (step.starts_with("base:")) {
            t.game.ImageTableMouseDown(ColumnLeft(std::stoi(step.substr(5))) + 10, BaseTop + 10);
        } else if (step.starts_with("fall:")) {
            PlayToTheFirstFall(step.substr(5));
        } else {
            QFAIL(("no such step: " + step).c_str());
        }
    }

    std::string FacesText()
    {
        std::string text;
        for (const auto& sprite : t.view.Sprites)
            text += (text.empty() ? "" : " ") + FaceName(sprite.Face);
        return text;
    }

private:
    static constexpr int GripX = 10, GripY = 10;

    // The pointer, in the held card's own coordinates as it was pressed, goes
    // to where the card's left edge lies on the column, below its cards.
    void MoveHeld(int column)
    {
        const auto& sprite = t.view.Sprites[held_];
        pointerX_ = GripX + ColumnLeft(column) - sprite.Left;
        pointerY_ = GripY + DepthTop(t.game.ColumnLength[column] + 1) - sprite.Top;
        t.game.CardMouseMove(held_, pointerX_, pointerY_);
    }

    void PlayToTheFirstFall(const std::string& during)
    {
        bool done = false;
        t.view.OnProcessMessages = [&] {
            if (!done) {
                done = true;
                Step(during);
            }
        };
        for (const ScriptedMove& m : WinningLine) {
            const int suits = t.game.SuitsLeft;
            t.DragTo(m.From, m.Depth, m.To);
            if (t.game.SuitsLeft != suits)
                break;
        }
        t.view.OnProcessMessages = nullptr;
        QVERIFY2(done, "no suit fell");
    }

    std::uint8_t held_ = 0;
    int pointerX_ = 0, pointerY_ = 0;
};

std::vector<std::string> Words(const QString& text)
{
    std::vector<std::string> words;
    std::istringstream in(text.toStdString());
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace

class TestSimonGame : public QObject {
    Q_OBJECT
private slots:
    void sequencing_data()
    {
        QTest::addColumn<unsigned>("seed");         // the generator's state before the first step
        QTest::addColumn<QString>("steps");         // Player's steps, done in order
        QTest::addColumn<QStringList>("calls");     // what the view was asked, over all the steps
        QTest::addColumn<QList<unsigned>>("seeds"); // the generator's state after each step
        QTest::addColumn<QString>("faces");         // of slots 0..51 at the end
        QTest::addColumn<QString>("column1");       // at the end
        QTest::addColumn<QString>("column10");

        // The tick: the deck is made once; every tick hides the cards and
        // draws card, x over the client width, y over the client height
        // (the button bar included), and stamps the face at (x - 36, y - 48).
        QTest::newRow("first tick: deck made, cards hidden, a face stamped")
            << 0u << "tick" << QStringList{"make deck", "hide all", "stamp 0 at -9,534"} << QList<unsigned>{AfterTick}
            << Sorted << ""
            << "";
        QTest::newRow("later ticks find the deck made")
            << 0u << "tick tick tick"
            << QStringList{"make deck",           "hide all", "stamp 0 at -9,534",  "hide all",
                           "stamp 10 at 201,406", "hide all", "stamp 16 at 105,204"}
            << QList<unsigned>{AfterTick, 2884733762u, 1598751577u} << Sorted << ""
            << "";
        QTest::newRow("a tick draws over the client area as it is now")
            << 7u << "size:500x300 tick" << QStringList{"make deck", "hide all", "stamp 11 at 383,27"}
            << QList<unsigned>{7u, 1081369482u} << Sorted << ""
            << "";

        // Start deals the deck as it stands and stops the idle animation; no draw.
        QTest::newRow("Start before any tick: the deck made and dealt in creation order")
            << 0u << "start" << QStringList{"make deck", "table", "timer off"} << QList<unsigned>{0u} << Sorted << "CA"
            << SortedColumn10;
        QTest::newRow("Start after a tick")
            << 0u << "tick start" << QStringList{"make deck", "hide all", "stamp 0 at -9,534", "table", "timer off"}
            << QList<unsigned>{AfterTick, AfterTick} << Sorted << "CA" << SortedColumn10;

        // New game: the shuffle's 51 draws, then the deal.
        QTest::newRow("New game shuffles, then deals")
            << 0u << "new" << QStringList{"make deck", "shuffle", "table", "timer off"} << QList<unsigned>{AfterShuffle}
            << ShuffledOnce << "S8"
            << "S4 C6 H3 HA C3 C8 C10 CA";
        QTest::newRow("New game after a tick shuffles from the tick's state")
            << 0u << "tick new"
            << QStringList{"make deck", "hide all", "stamp 0 at -9,534", "shuffle", "table", "timer off"}
            << QList<unsigned>{AfterTick, AfterShuffleAndTick} << ShuffledAfterTick << "H7"
            << "HK H4 D10 HJ CQ C4 D3 CJ";
        QTest::newRow("a second New game shuffles the faces as they stand")
            << 0u << "new new"
            << QStringList{"make deck", "shuffle", "table", "timer off", "shuffle", "table", "timer off"}
            << QList<unsigned>{AfterShuffle, shuffle_golden::StateAfterTwoShuffles} << ShuffledTwice << "SA"
            << "C2 C9 CJ S8 H8 DA H6 S7";
        QTest::newRow("Start after New game deals the same faces again")
            << 0u << "new start" << QStringList{"make deck", "shuffle", "table", "timer off", "table", "timer off"}
            << QList<unsigned>{AfterShuffle, AfterShuffle} << ShuffledOnce << "S8"
            << "S4 C6 H3 HA C3 C8 C10 CA";

        // Give up: the idle animation resumes, then the box; the tableau stays.
        QTest::newRow("Give up before any game")
            << 0u << "tick giveup" << QStringList{"make deck", "hide all", "stamp 0 at -9,534", "timer on", LossBox}
            << QList<unsigned>{AfterTick, AfterTick} << Sorted << ""
            << "";
        QTest::newRow("Give up, then the next tick hides the cards")
            << 0u << "start giveup tick"
            << QStringList{"make deck", "table", "timer off", "timer on", LossBox, "hide all", "stamp 0 at -9,534"}
            << QList<unsigned>{0u, 0u, AfterTick} << Sorted << "CA" << SortedColumn10;
        QTest::newRow("Start after giving up deals the abandoned deal again")
            << 0u << "new giveup tick start"
            << QStringList{"make deck",           "shuffle", "table",    "timer off", "timer on", LossBox, "hide all",
                           "stamp 10 at 557,353", "table",   "timer off"}
            << QList<unsigned>{AfterShuffle, AfterShuffle, AfterShuffleAndTick, AfterShuffleAndTick} << ShuffledOnce
            << "S8"
            << "S4 C6 H3 HA C3 C8 C10 CA";

        // While a suit falls the buttons do nothing: the fall ends, the spades
        // leave column 6 on the line's 41st move, and the game goes on.
        const QStringList dealt{"make deck", "table", "timer off"};
        QTest::newRow("Give up while a suit falls")
            << 0u << "start fall:giveup" << dealt << QList<unsigned>{0u, 0u} << Sorted << "HQ HJ H10 H9"
            << "C10 D6 HA H8";
        QTest::newRow("Start while a suit falls")
            << 0u << "start fall:start" << dealt << QList<unsigned>{0u, 0u} << Sorted << "HQ HJ H10 H9"
            << "C10 D6 HA H8";
        QTest::newRow("New game while a suit falls")
            << 0u << "start fall:new" << dealt << QList<unsigned>{0u, 0u} << Sorted << "HQ HJ H10 H9"
            << "C10 D6 HA H8";

        // Give up during a drag: column 1 emptied (its Ace onto column 4's
        // two), the spades King of column 10 picked up and carried. The run
        // goes back before the box, and nothing moves between games.
        const QStringList givenUp{"make deck", "table", "timer off", "timer on", LossBox};
        QTest::newRow("Give up during a drag, then a press on the empty base")
            << 0u << "start move:1.1>4 grab:10.8>1 giveup tick base:1"
            << QStringList{"make deck", "table", "timer off", "timer on", LossBox, "hide all", "stamp 0 at -9,534"}
            << QList<unsigned>{0u, 0u, 0u, 0u, AfterTick, AfterTick} << Sorted << "" << SortedColumn10;
        QTest::newRow("Give up during a drag, then the drag's move and release")
            << 0u << "start move:1.1>4 grab:10.8>2 giveup drag>1 release" << givenUp
            << QList<unsigned>{0u, 0u, 0u, 0u, 0u, 0u} << Sorted << "" << SortedColumn10;
        QTest::newRow("after a give-up a press picks nothing up")
            << 0u << "start move:1.1>4 giveup grab:10.8>1 release" << givenUp << QList<unsigned>{0u, 0u, 0u, 0u, 0u}
            << Sorted << "" << SortedColumn10;
    }
    void sequencing()
    {
        QFETCH(unsigned, seed);
        QFETCH(QString, steps);
        QFETCH(QStringList, calls);
        QFETCH(QList<unsigned>, seeds);
        QFETCH(QString, faces);
        QFETCH(QString, column1);
        QFETCH(QString, column10);
        RandSeed = seed;
        Player p;
        QList<unsigned> seen;
        for (const std::string& step : Words(steps)) {
            p.Step(step);
            if (QTest::currentTestFailed())
                return;
            seen << RandSeed;
        }
        QStringList logged;
        for (const std::string& call : p.t.view.Calls)
            logged << QString::fromStdString(call);
        QCOMPARE(logged.join(" / "), calls.join(" / "));
        QCOMPARE(seen, seeds);
        QCOMPARE(QString::fromStdString(p.FacesText()), faces);
        QCOMPARE(QString::fromStdString(p.t.Column(1)), column1);
        QCOMPARE(QString::fromStdString(p.t.Column(10)), column10);
        // Whatever came before, the table ends settled: no drag open, every
        // card at its place in its column, none highlighted.
        QVERIFY(!p.t.game.Dragging);
        QCOMPARE(CheckTableau(p.t.game, p.t.Faces()), std::string());
        QCOMPARE(CheckPlaces(p.t.game, p.t.view), std::string());
        QCOMPARE(CheckHighlight(p.t.game, [&](std::uint8_t s) { return p.t.view.Sprites[s].Selected; }), std::string());
    }
};

QTEST_APPLESS_MAIN(TestSimonGame)
#include "tst_simon_game.moc"
