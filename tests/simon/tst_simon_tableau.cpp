// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonTableFixture.h"

#include <QTest>
#include <vector>

using namespace simon;

// Checks how a deal lays out the ten columns, using a game and view held together in a Table, with
// no window. Each test builds its own Table, calls BeginPlay or lays single cards, then compares
// the game's columns with the positions, visibility and highlight of the view's sprites. Expected
// values are written out as numbers, so an error in the layout constants can't cancel itself out.
class TestSimonTableau : public QObject {
    Q_OBJECT
private slots:
    // The deck is unshuffled, so slots 0 to 51 run clubs, diamonds, hearts, spades, each Ace to
    // King. Cards go out in rows, and each row starts one column further right: row 1 gives CA to
    // C10 to columns 1 to 10, row 2 gives CJ to D6 to columns 2 to 10, and row 8 gives SJ, SQ and
    // SK to columns 8 to 10.
    void dealGolden_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("faces");
        QTest::newRow("column 1") << 1 << "CA";
        QTest::newRow("column 2") << 2 << "C2 CJ";
        QTest::newRow("column 3") << 3 << "C3 CQ D7";
        QTest::newRow("column 4") << 4 << "C4 CK D8 H2";
        QTest::newRow("column 5") << 5 << "C5 DA D9 H3 H9";
        QTest::newRow("column 6") << 6 << "C6 D2 D10 H4 H10 S2";
        QTest::newRow("column 7") << 7 << "C7 D3 DJ H5 HJ S3 S7";
        QTest::newRow("column 8") << 8 << "C8 D4 DQ H6 HQ S4 S8 SJ";
        QTest::newRow("column 9") << 9 << "C9 D5 DK H7 HK S5 S9 SQ";
        QTest::newRow("column 10") << 10 << "C10 D6 HA H8 SA S6 S10 SK";
    }
    void dealGolden()
    {
        QFETCH(int, column);
        QFETCH(QString, faces);
        Table t;
        t.game.BeginPlay();
        QCOMPARE(QString::fromStdString(t.Column(column)), faces);
        QCOMPARE(CheckTableau(t.game, t.Faces()), std::string());
        // Every card at its place, shown, in front of the card before it.
        for (int d = 1; d <= t.game.ColumnLength[column]; ++d) {
            const auto& sprite = t.view.Sprites[t.At(column, d)];
            QCOMPARE(sprite.Left, 80 * column - 40);
            QCOMPARE(sprite.Top, 30 * d);
            QVERIFY(sprite.Visible);
            if (d > 1)
                QVERIFY(sprite.Z > t.view.Sprites[t.At(column, d - 1)].Z);
        }
    }

    void beginPlay()
    {
        Table t;
        t.view.Sprites[7].Selected = true; // a highlight left over from an abandoned drag
        t.game.BeginPlay();
        // The lengths add up to 52, so the whole deck is dealt.
        const int lengths[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
        for (int c = 1; c <= ColumnCount; ++c)
            QCOMPARE(int(t.game.ColumnLength[c]), lengths[c - 1]);
        QCOMPARE(int(t.At(1, 1)), 0);
        QCOMPARE(int(t.At(10, 8)), 51);
        QCOMPARE(t.view.Sprites[51].Left, 760);
        QCOMPARE(t.view.Sprites[51].Top, 240);
        QCOMPARE(int(t.game.SuitsLeft), 4);
        QVERIFY(!t.game.Dragging);
        QVERIFY(!t.view.TimerEnabled);
        QCOMPARE(CheckHighlight(t.game, [&](std::uint8_t s) { return t.view.Sprites[s].Selected; }), std::string());
        // The table: teal everywhere, aqua exactly on the ten bases.
        QCOMPARE(t.view.TablePixel(5, 5), TableColor);
        // The probes sit on both sides of each edge: a base covers x 40 to 111 and y 30 to 125,
        // which is 72 by 96 pixels. The tenth starts at 760 and so ends at 831.
        QCOMPARE(t.view.TablePixel(39, 30), TableColor);
        QCOMPARE(t.view.TablePixel(40, 30), BaseColor);
        QCOMPARE(t.view.TablePixel(111, 125), BaseColor);
        QCOMPARE(t.view.TablePixel(112, 125), TableColor);
        QCOMPARE(t.view.TablePixel(111, 126), TableColor);
        QCOMPARE(t.view.TablePixel(831, 30), BaseColor);
        QCOMPARE(t.view.TablePixel(832, 30), TableColor);
    }

    void dealAgainAfterPlay()
    {
        // A deal repeated without a shuffle lays out the same slots, whatever was played.
        Table t;
        t.game.BeginPlay();
        // Copied before the drags, so its columns keep the first deal for comparison.
        SimonGame fresh = t.game;
        // The order matters: moving SJ onto SQ uncovers S8, which then takes S7 from column 7.
        t.DragTo(8, 8, 9);
        t.DragTo(7, 7, 8);
        // Without a real change here, the comparison after the second deal would prove nothing.
        QVERIFY(t.Column(9) != ColumnText(fresh, t.Faces(), 9));
        t.game.CardMouseDown(t.At(10, 8), true, 3, 3); // a drag left open
        t.game.BeginPlay();
        for (int c = 1; c <= ColumnCount; ++c)
            QCOMPARE(t.Column(c), ColumnText(fresh, t.Faces(), c));
        QVERIFY(!t.game.Dragging);
        QVERIFY(!t.view.Sprites[51].Selected);
        QCOMPARE(t.view.Sprites[51].Left, 760);
    }

    void putCard()
    {
        Table t;
        t.Lay(3, {{C, 5}});
        QCOMPARE(t.view.Sprites[0].Left, 200);
        QCOMPARE(t.view.Sprites[0].Top, 30);
        // Eleven equal cards bring the column to depth 12, deeper than any dealt column, so the
        // next lands at depth 13 with its top at 30 * 13 = 390.
        for (int i = 0; i < 11; ++i)
            t.Lay(3, {{D, 2}});
        const std::uint8_t s = t.Lay(3, {{H, 9}});
        QCOMPARE(int(t.game.CardLocation[s].Depth), 13);
        QCOMPARE(t.view.Sprites[s].Top, 390);
        QVERIFY(t.view.Sprites[s].Visible);
    }
};

QTEST_APPLESS_MAIN(TestSimonTableau)
#include "tst_simon_tableau.moc"
