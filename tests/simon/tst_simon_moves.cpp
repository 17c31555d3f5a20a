// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonTableFixture.h"
#include "WinningLine.h"

#include <QTest>
#include <limits>
#include <vector>

using namespace simon;

class TestSimonMoves : public QObject {
    Q_OBJECT
private slots:
    void selectRun_data()
    {
        QTest::addColumn<int>("pressedDepth");
        QTest::addColumn<bool>("selects");
        // Column: C9, H5, H4, S3 -- and the same with H3 in place of S3.
        QTest::addColumn<bool>("endsInHearts");
        // The last card dragged away onto an empty column first: the column
        // ends at H4, and past its end still lies H3, which would follow it.
        QTest::addColumn<bool>("tailDraggedAway");
        QTest::newRow("H5 over H4 S3") << 2 << false << false << false;
        QTest::newRow("H4 over S3") << 3 << false << false << false;
        QTest::newRow("S3 alone, the last card") << 4 << true << false << false;
        QTest::newRow("H5 H4 H3") << 2 << true << true << false;
        QTest::newRow("H4 H3") << 3 << true << true << false;
        QTest::newRow("C9 over H5") << 1 << false << true << false;
        QTest::newRow("H4, the last card once H3 has gone") << 3 << true << true << true;
        QTest::newRow("H5 H4, once H3 has gone") << 2 << true << true << true;
    }
    void selectRun()
    {
        QFETCH(int, pressedDepth);
        QFETCH(bool, selects);
        QFETCH(bool, endsInHearts);
        QFETCH(bool, tailDraggedAway);
        Table t;
        t.Lay(2, {{C, 9}, {H, 5}, {H, 4}, {endsInHearts ? H : S, 3}});
        if (tailDraggedAway) {
            t.DragTo(2, 4, 5);
            QCOMPARE(t.Column(2), std::string("C9 H5 H4"));
        }
        t.game.GrabbedCard = 40;
        const int length = t.game.ColumnLength[2];
        const std::uint8_t pressed = t.At(2, pressedDepth);
        t.game.CardMouseDown(pressed, true, 7, 11);
        QCOMPARE(t.game.Dragging, selects);
        QCOMPARE(int(t.game.GrabbedCard), selects ? int(pressed) : 40);
        QCOMPARE(t.game.DownX, 7);
        QCOMPARE(t.game.DownY, 11);
        for (int d = 1; d <= length; ++d)
            QCOMPARE(t.view.Sprites[t.At(2, d)].Selected, selects && d >= pressedDepth);
        if (selects) // the run is raised above everything, in its order
            QVERIFY(t.view.Sprites[t.At(2, length)].Z > t.view.Sprites[pressed].Z || pressedDepth == length);
    }

    void dragFollowsPointer()
    {
        Table t;
        t.Lay(1, {{C, 9}, {H, 5}, {H, 4}});
        t.game.CardMouseDown(t.At(1, 2), true, 20, 15);
        t.game.CardMouseMove(t.At(1, 2), 50, 5);  // 30 right, 10 up
        t.game.CardMouseMove(t.At(1, 3), 90, 90); // another card's moves do not drag
        QCOMPARE(t.view.Sprites[t.At(1, 2)].Left, 70);
        QCOMPARE(t.view.Sprites[t.At(1, 2)].Top, 50);
        QCOMPARE(t.view.Sprites[t.At(1, 3)].Left, 70);
        QCOMPARE(t.view.Sprites[t.At(1, 3)].Top, 80);
        QCOMPARE(t.view.Sprites[t.At(1, 1)].Left, 40);
        QCOMPARE(t.view.Sprites[t.At(1, 1)].Top, 30);
    }

    // Positions from the window system are ints: the difference from the
    // press, and the sum of many moves, would overflow without a bound on
    // how far a run can be carried.
    void dragToTheEndsOfInt_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<int>("moveY");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("left"); // where the run's first card ends up
        QTest::addColumn<int>("top");
        constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
        QTest::newRow("pressed far left, moved far right") << -2000000000 << 2000000000 << 15 << 1 << DragReach << 60;
        QTest::newRow("pushed right move after move") << 10 << 1000000010 << 15 << 5 << DragReach << 60;
        QTest::newRow("to the lowest ints") << 10 << Min << Min << 3 << -DragReach << -DragReach;
        QTest::newRow("to the highest ints") << 10 << Max << Max << 3 << DragReach << DragReach;
        QTest::newRow("an ordinary move is not cut") << 10 << 1010 << 2015 << 1 << 1040 << 2060;
    }
    void dragToTheEndsOfInt()
    {
        QFETCH(int, pressX);
        QFETCH(int, moveX);
        QFETCH(int, moveY);
        QFETCH(int, moves);
        QFETCH(int, left);
        QFETCH(int, top);
        Table t;
        t.Lay(1, {{C, 9}, {H, 5}, {H, 4}});
        const std::uint8_t first = t.At(1, 2), second = t.At(1, 3);
        t.game.CardMouseDown(first, true, pressX, 15);
        for (int i = 0; i < moves; ++i)
            t.game.CardMouseMove(first, moveX, moveY);
        QCOMPARE(t.view.Sprites[first].Left, left);
        QCOMPARE(t.view.Sprites[first].Top, top);
        // The run keeps its shape.
        QCOMPARE(t.view.Sprites[second].Left, left);
        QCOMPARE(t.view.Sprites[second].Top, top + DepthStep);
        t.game.CardMouseUp(first, true, moveX, moveY);
        QVERIFY(!t.game.Dragging);
        QCOMPARE(t.Column(1), std::string("C9 H5 H4"));
        QCOMPARE(t.view.Sprites[second].Top, DepthTop(3));
    }

    void release_data()
    {
        QTest::addColumn<int>("left"); // where the run's first card is released
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("kingLeads"); // the run is SK alone instead of S7 S6
        QTest::addColumn<int>("goesTo");     // 0: back to column 1
        QTest::newRow("S7 onto H8") << ColumnLeft(2) << 300 << false << 2;
        QTest::newRow("S7 onto D8, 40 px left of it") << ColumnLeft(3) - 40 << 300 << false << 3;
        QTest::newRow("S7 onto D8, 39 px right of it") << ColumnLeft(3) + 39 << 300 << false << 3;
        QTest::newRow("S7 40 px right of D8: over C9") << ColumnLeft(3) + 40 << 300 << false << 0;
        QTest::newRow("S7 onto C9") << ColumnLeft(4) << 300 << false << 0;
        QTest::newRow("S7 into the empty column") << ColumnLeft(5) << 300 << false << 5;
        QTest::newRow("S7 over its own column") << ColumnLeft(1) + 20 << 300 << false << 0;
        QTest::newRow("S7 at left edge -79: column 1") << -79 << 300 << false << 0;
        QTest::newRow("S7 at left edge -80: no column") << -80 << 300 << false << 0;
        QTest::newRow("S7 at left edge 800: no column") << 800 << 300 << false << 0;
        QTest::newRow("S7 far below the table") << ColumnLeft(2) << 2000 << false << 2;
        QTest::newRow("SK onto H8") << ColumnLeft(2) << 300 << true << 0;
        QTest::newRow("SK into the empty column") << ColumnLeft(5) << 300 << true << 5;
    }
    void release()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, kingLeads);
        QFETCH(int, goesTo);
        Table t;
        if (kingLeads)
            t.Lay(1, {{C, 2}, {S, 13}});
        else
            t.Lay(1, {{C, 2}, {S, 7}, {S, 6}});
        t.Lay(2, {{H, 8}});
        t.Lay(3, {{D, 8}});
        t.Lay(4, {{C, 9}});
        t.Lay(6, {{H, 1}});
        t.Lay(7, {{H, 2}});
        const std::string before1 = t.Column(1);
        const std::uint8_t first = t.At(1, 2);
        t.Drag(first, left, top);
        const std::string run = kingLeads ? "SK" : "S7 S6";
        if (goesTo == 0) {
            QCOMPARE(t.Column(1), before1);
        } else {
            QCOMPARE(t.Column(1), std::string("C2"));
            QVERIFY(t.Column(goesTo).ends_with(run));
        }
        QVERIFY(!t.game.Dragging);
        for (const auto& sprite : t.view.Sprites)
            QVERIFY(!sprite.Selected);
        // Every card lies at its place in its column again.
        for (int c = 1; c <= ColumnCount; ++c)
            for (int d = 1; d <= t.game.ColumnLength[c]; ++d) {
                QCOMPARE(t.view.Sprites[t.At(c, d)].Left, ColumnLeft(c));
                QCOMPARE(t.view.Sprites[t.At(c, d)].Top, DepthTop(d));
            }
    }

    void otherButtons()
    {
        Table t;
        t.Lay(1, {{S, 7}, {S, 6}});
        t.Lay(2, {{H, 8}});
        // A right press starts nothing; moves without a drag move nothing.
        t.game.CardMouseDown(t.At(1, 1), false, 5, 5);
        QVERIFY(!t.game.Dragging);
        QCOMPARE(t.game.DownX, 0);
        t.game.CardMouseMove(t.At(1, 1), 100, 100);
        QCOMPARE(t.view.Sprites[t.At(1, 1)].Left, 40);
        // A left drag is not ended by a right or middle release.
        t.game.CardMouseDown(t.At(1, 1), true, 5, 5);
        t.game.CardMouseMove(t.At(1, 1), 85, 5);
        t.game.CardMouseUp(t.At(1, 1), false, 85, 5);
        QVERIFY(t.game.Dragging);
        QCOMPARE(t.Column(2), std::string("H8"));
        // A second left press during the drag selects nothing new.
        t.game.CardMouseDown(t.At(2, 1), true, 1, 1);
        QCOMPARE(int(t.game.GrabbedCard), int(t.At(1, 1)));
        t.game.CardMouseUp(t.At(1, 1), true, 85, 5);
        QCOMPARE(t.Column(2), std::string("H8 S7 S6"));
        QVERIFY(!t.game.Dragging);
    }

    void removeSuit()
    {
        Table t;
        t.Lay(4, {{H, 9}, {C, 3}});
        t.LaySuit(4, S, 13, 2); // SK..S2 from depth 3 to 14
        const std::uint8_t ace = t.Lay(7, {{S, 1}});
        t.game.SuitsLeft = 4;
        const std::uint8_t king = t.At(4, 3);
        std::vector<std::uint8_t> suit;
        for (int d = 14; d >= 3; --d)
            suit.push_back(t.At(4, d));
        suit.insert(suit.begin(), ace);

        t.DragTo(7, 1, 4);

        QCOMPARE(t.Column(4), std::string("H9 C3"));
        QCOMPARE(t.Column(7), std::string());
        QCOMPARE(int(t.game.SuitsLeft), 3);
        QCOMPARE(t.view.HiddenOrder, suit); // the Ace first, the King last
        QVERIFY(!t.game.Dragging);
        QCOMPARE(int(t.game.GrabbedCard), int(king));
        for (std::uint8_t s : suit) {
            QVERIFY(!t.view.Sprites[s].Visible);
            QVERIFY(!t.view.Sprites[s].Selected);
            QCOMPARE(t.view.Sprites[s].Top + CardHeight, 636); // dropped to the table's bottom
        }
        // One pass through the event loop per pixel: depth d falls from 30 d to 540.
        int steps = 0;
        for (int d = 3; d <= 15; ++d)
            steps += 540 - 30 * d;
        QCOMPARE(t.view.ProcessCount, steps);
        QVERIFY(t.view.Messages.empty());
        QVERIFY(t.view.Sprites[t.At(4, 2)].Visible);
    }

    void fallStepsAtLeastOne()
    {
        // A table shorter than the cards still moves each card by one pixel.
        Table t;
        t.view.Height = PanelHeight + 50;
        t.LaySuit(1, D, 13, 2);
        t.Lay(2, {{D, 1}});
        t.game.SuitsLeft = 4;
        t.DragTo(2, 1, 1);
        QCOMPARE(t.view.ProcessCount, 13);
        QCOMPARE(int(t.game.ColumnLength[1]), 0);
    }

    void noCompleteSuit_data()
    {
        QTest::addColumn<bool>("foreignKing");
        QTest::newRow("thirteen cards, Queen to Ace under a foreign King") << true;
        QTest::newRow("fourteen cards, Queen to Ace at the end") << false;
    }
    void noCompleteSuit()
    {
        QFETCH(bool, foreignKing);
        Table t;
        if (foreignKing)
            t.Lay(4, {{H, 13}});
        else
            t.Lay(4, {{H, 13}, {D, 4}});
        t.LaySuit(4, S, 12, 2);
        t.Lay(7, {{S, 1}});
        const int before = t.game.ColumnLength[4];
        t.DragTo(7, 1, 4);
        QCOMPARE(int(t.game.ColumnLength[4]), before + 1);
        QVERIFY(t.view.HiddenOrder.empty());
        QCOMPARE(t.view.ProcessCount, 0);
        QVERIFY(!t.game.Dragging);
        for (const auto& sprite : t.view.Sprites)
            QVERIFY(!sprite.Selected);
    }

    void lastSuitWins()
    {
        Table t;
        t.LaySuit(2, H, 13, 3);
        t.Lay(5, {{H, 2}, {H, 1}});
        t.game.SuitsLeft = 1;
        t.view.TimerEnabled = false;
        t.DragTo(5, 1, 2);
        QCOMPARE(int(t.game.SuitsLeft), 0);
        QCOMPARE(t.view.Messages, std::vector<std::string>{WinMessage});
        QVERIFY(t.view.TimerEnabled);
        QVERIFY(!t.game.Dragging);
    }

    void giveUp()
    {
        Table t;
        t.game.BeginPlay();
        t.DragTo(8, 8, 9);
        const SimonGame before = t.game;
        t.game.ShowResult(false);
        QCOMPARE(t.view.Messages, std::vector<std::string>{LossMessage});
        QVERIFY(t.view.TimerEnabled);
        for (int c = 1; c <= ColumnCount; ++c)
            QCOMPARE(t.Column(c), ColumnText(before, t.Faces(), c));
    }

    void tablePress_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("dragOpen");
        QTest::addColumn<int>("goesTo"); // 0: nothing moves
        QTest::newRow("empty base 5, left edge") << 360 << 30 << true << 5;
        QTest::newRow("empty base 5, bottom right") << 431 << 125 << true << 5;
        QTest::newRow("teal beside base 5") << 432 << 60 << true << 0;
        QTest::newRow("teal below base 5") << 400 << 126 << true << 0;
        QTest::newRow("no drag open") << 360 << 30 << false << 0;
        QTest::newRow("base of the run's own column") << 40 << 30 << true << 0;
        QTest::newRow("off the table") << -5 << 30 << true << 0;
        // Aqua where no empty column's base lies, as no face of the card sheet
        // can stamp it: the colour alone lets no column with cards, nor a
        // point beside the ten columns, take the run.
        QTest::newRow("base colour stamped over column 2's cards") << 150 << 400 << true << 0;
        QTest::newRow("base colour stamped right of the bases") << 860 << 400 << true << 0;
        QTest::newRow("base colour stamped left of the bases") << 10 << 400 << true << 0;
    }
    void tablePress()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, dragOpen);
        QFETCH(int, goesTo);
        Table t;
        t.game.DrawTable();
        t.view.FillTableRect(0, 380, 20, 40, BaseColor);
        t.view.FillTableRect(130, 380, 40, 40, BaseColor);
        t.view.FillTableRect(850, 380, 20, 40, BaseColor);
        t.Lay(1, {{S, 7}, {S, 6}}); // the whole column is the run, so its base shows while it is away
        t.Lay(2, {{C, 4}});
        if (dragOpen) {
            // Pressed and dragged away, the release never came.
            t.game.CardMouseDown(t.At(1, 1), true, 5, 5);
            t.game.CardMouseMove(t.At(1, 1), 5, 305);
        }
        t.game.ImageTableMouseDown(x, y);
        if (goesTo == 0) {
            QCOMPARE(t.Column(1), std::string("S7 S6"));
            QCOMPARE(t.game.Dragging, dragOpen);
            return;
        }
        QCOMPARE(t.Column(1), std::string());
        QCOMPARE(t.Column(goesTo), std::string("S7 S6"));
        // The run stays picked up: highlighted, and the next left release places it again.
        QVERIFY(t.game.Dragging);
        QCOMPARE(CheckHighlight(t.game, [&](std::uint8_t s) { return t.view.Sprites[s].Selected; }), std::string());
        t.game.CardMouseUp(t.At(2, 1), true, 0, 0); // released on C4: its column does not take S7
        QVERIFY(!t.game.Dragging);
        QCOMPARE(t.Column(goesTo), std::string("S7 S6"));
        QVERIFY(!t.view.Sprites[t.At(goesTo, 1)].Selected);
    }

    void inputDuringFall()
    {
        // Every kind of input arrives while the suit falls; none of it may
        // change the tableau, and exactly the thirteen spades leave.
        Table t;
        t.Lay(1, {{H, 13}, {H, 12}});
        t.Lay(2, {{H, 11}});
        t.LaySuit(3, S, 13, 2);
        t.Lay(4, {{S, 1}});
        t.Lay(5, {{D, 12}});
        t.game.SuitsLeft = 4;
        int pass = 0;
        t.view.OnProcessMessages = [&] {
            ++pass;
            const auto spade = t.At(3, 2); // S Queen, still waiting to fall
            t.game.CardMouseDown(pass % 2 ? spade : t.At(2, 1), true, 3, 3);
            t.game.CardMouseMove(spade, 300, 300);
            t.game.CardMouseUp(pass % 3 ? t.At(2, 1) : spade, true, 0, 0);
            t.game.ImageTableMouseDown(520, 40);
            t.Drag(t.At(2, 1), ColumnLeft(1), 60);
        };
        t.DragTo(4, 1, 3);
        QVERIFY(pass > 0);
        QCOMPARE(t.Column(1), std::string("HK HQ"));
        QCOMPARE(t.Column(2), std::string("HJ"));
        QCOMPARE(t.Column(3), std::string());
        QCOMPARE(int(t.game.SuitsLeft), 3);
        QCOMPARE(t.view.HiddenOrder.size(), std::size_t(13));
        for (std::uint8_t s : t.view.HiddenOrder)
            QCOMPARE(int(t.view.Sprites[s].Face.Suit), int(S));
        QVERIFY(!t.game.Falling());
        // Input works again once the suit is gone.
        t.DragTo(2, 1, 1);
        QCOMPARE(t.Column(1), std::string("HK HQ HJ"));
    }

    void scriptedWin()
    {
        Table t;
        t.game.BeginPlay();
        int suitsSeen = 0;
        for (const ScriptedMove& m : WinningLine) {
            const int before = 4 - t.game.SuitsLeft;
            QVERIFY2(t.game.ColumnLength[m.From] >= m.Depth, "the line expects a card there");
            t.DragTo(m.From, m.Depth, m.To);
            QCOMPARE(CheckTableau(t.game, t.Faces()), std::string());
            suitsSeen += (4 - t.game.SuitsLeft) - before;
        }
        QCOMPARE(suitsSeen, 4);
        QCOMPARE(int(t.game.SuitsLeft), 0);
        QCOMPARE(t.view.Messages, std::vector<std::string>{WinMessage});
        QVERIFY(t.view.TimerEnabled);
        for (const auto& sprite : t.view.Sprites)
            QVERIFY(!sprite.Visible);
    }
};

QTEST_APPLESS_MAIN(TestSimonMoves)
#include "tst_simon_moves.moc"
