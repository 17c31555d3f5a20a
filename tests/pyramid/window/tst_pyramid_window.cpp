// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pyramid window: its layout, the first tick, the idle drops on the
// table, games won, lost, replayed and abandoned through presses on the
// sprites, and the main window's close ending the program.
#include "BoardBrute.h"
#include "PaintLog.h"
#include "PyramidWindowFixture.h"

#include <QPainter>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <random>

using namespace pyramid;

class TestPyramidWindow : public PyramidWindowTest {
    Q_OBJECT

    // The leftmost card of the pyramid's foot, free at the deal, that is no
    // King: a press picks it and waits for its partner.
    int FreeCardNotAKing() const
    {
        for (int c = 1; c <= 7; ++c)
            if (Game().Board[7][c] % 13 + 1 != 13)
                return Game().Board[7][c];
        return -1;
    }

private slots:
    // The table fills the client area above the bar; when the window is
    // made wider both follow, and the close button keeps its distance from
    // the right edge and stays whole. The rules box opens shown, holding the
    // keyboard focus.
    void layoutAndFocusAsOpened()
    {
        QCOMPARE(form->ClientWidth(), 840);
        QCOMPARE(form->ClientHeight(), 727);
        QCOMPARE(form->ImageTable->geometry(), QRect(0, 0, 840, 680));
        QCOMPARE(form->PanelMain->geometry(), QRect(0, 680, 840, 47));
        QVERIFY(form->MemoRule->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->MemoRule);

        const int margin = form->PanelMain->width() - form->ButtonClose->geometry().right();
        QVERIFY(form->ButtonClose->geometry().right() < 840);
        form->SetClientWidth(1000);
        QCOMPARE(form->PanelMain->width() - form->ButtonClose->geometry().right(), margin);
        QCOMPARE(form->ImageTable->geometry(), QRect(0, 0, 1000, 680));
        QCOMPARE(form->PanelMain->geometry(), QRect(0, 680, 1000, 47));
    }

    // On the Pyramid table a press of any button is a pick.
    void anyButtonPicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
        QTest::newRow("back (X1)") << Qt::BackButton;
        QTest::newRow("forward (X2)") << Qt::ForwardButton;
        QTest::newRow("extra button 3") << Qt::ExtraButton3;
    }

    void anyButtonPicks()
    {
        QFETCH(Qt::MouseButton, button);
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        const int picked = FreeCardNotAKing();
        Press(picked, button);
        QCOMPARE(Game().ClickState, std::uint8_t(2));
        QVERIFY(Sprite(picked)->Selected);
    }

    void firstTickMakesDeckAndDealAndDropsOneFace()
    {
        QVERIFY(!form->Deck());
        Tick();
        QVERIFY(form->Deck());
        QCOMPARE(fixture::CardsOnBoard(Game().Board), 52);
        QCOMPARE(std::memcmp(Game().Board, Game().BoardBackup, sizeof Game().Board), 0);
        for (int s = 0; s < 52; ++s)
            QVERIFY(!Sprite(s)->Visible());
        const TCanvas& table = form->ImageTable->Canvas();
        QCOMPARE(table.ClipRect(), Rect(0, 0, 840, 680));
        int coloured = 0;
        for (int y = 0; y < 680; y += 2)
            for (int x = 0; x < 840; x += 2)
                coloured += table.Pixel(x, y) != clWhite;
        QVERIFY(coloured > 0);
        QVERIFY(coloured <= 36 * 48);
        QCOMPARE(Game().ClickState, std::uint8_t(0));
        const TCard* first = Sprite(0);
        Tick();
        QCOMPARE(Sprite(0), first); // made once
    }

    // Each idle tick copies the face of the card the game drew onto the
    // table, its top-left corner where the game put it and cut off at the
    // table's edges, and changes no other pixel of the table. The point a
    // drop is centred on is drawn over the client area as the window has it
    // now, bar included: the first drop after the row's state is worked out
    // by tests/pyramid/golden/game_golden.py (x, then y, then the card; the
    // face 36 to the left of the point and 48 above it). The ticks go on
    // until one drop has fallen across an edge of the table.
    void idleDropLandsWhereTheGameDroppedIt_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("as opened, 840 x 727: draws 430, 203, 6") << QSize(840, 727) << 2024u << 6 << QPoint(394, 155);
        QTest::newRow("widened to 1000 x 727: draws 962, 39, 40, right of where the table ended")
            << QSize(1000, 727) << 99999u << 40 << QPoint(926, -9);
        QTest::newRow("1000 x 500: draws 219, 419, 13, across the lower table's bottom edge")
            << QSize(1000, 500) << 7u << 13 << QPoint(183, 371);
        QTest::newRow("made smaller, 600 x 400: draws 347, 174, 34")
            << QSize(600, 400) << 2000000000u << 34 << QPoint(311, 126);
    }

    void idleDropLandsWhereTheGameDroppedIt()
    {
        QFETCH(QSize, client);
        QFETCH(unsigned, seed);
        QFETCH(int, slot);
        QFETCH(QPoint, at);
        form->SetClientSize(client.width(), client.height());
        Tick(); // the deck, the deal, and the table's picture at the table's size
        const TCanvas& table = form->ImageTable->Canvas();
        const QRect tableRect(0, 0, client.width(), client.height() - 47);
        QCOMPARE(table.ClipRect(), Rect(0, 0, tableRect.width(), tableRect.height()));
        RandSeed = seed;
        bool acrossAnEdge = false;
        for (int round = 0; round < 20 || !acrossAnEdge; ++round) {
            QVERIFY2(round < 200, "no drop in 200 idle ticks fell across an edge of the table");
            QImage before = table.Image();
            Tick();
            const PyramidGame::Drop& drop = Game().LastDrop();
            if (round == 0) {
                QCOMPARE(int(drop.Slot), slot);
                QCOMPARE(QPoint(drop.Left, drop.Top), at);
            }
            const QRect face(drop.Left, drop.Top, 72, 96);
            const QRect shown = face & tableRect;
            acrossAnEdge = acrossAnEdge || (!shown.isEmpty() && shown != face);
            const QImage faceImage = Sprite(drop.Slot)->Canvas().Image();
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                for (int x = shown.left(); x <= shown.right(); ++x)
                    if (table.Pixel(x, y) != FromQRgb(faceImage.pixel(x - drop.Left, y - drop.Top)))
                        QFAIL(
                            qPrintable(QString("pixel (%1, %2) of the table is not slot %3's face dropped at (%4, %5)")
                                           .arg(x)
                                           .arg(y)
                                           .arg(drop.Slot)
                                           .arg(drop.Left)
                                           .arg(drop.Top)));
            // Elsewhere the table is as it was before the tick.
            QImage after = table.Image();
            QPainter(&before).fillRect(shown, Qt::magenta);
            QPainter(&after).fillRect(shown, Qt::magenta);
            QVERIFY2(after == before, "an idle drop changed the table outside its face");
        }
        QVERIFY(acrossAnEdge);
    }

    // The table shows the first drop at once and then four drops at a time;
    // a new game shows its table at once and leaves nothing held back.
    void idleDropsReachTheScreenFourAtATime()
    {
        form->MemoRule->hide(); // so that no part of a drop lies under it
        QCoreApplication::processEvents();
        PaintLog painted(form->ImageTable);
        const QRect table(0, 0, 840, 680);
        auto lastDrop = [&] {
            const PyramidGame::Drop& drop = Game().LastDrop();
            return QRect(drop.Left, drop.Top, 72, 96) & table;
        };

        Tick(); // the deck, the deal and the first drop
        QCoreApplication::processEvents();
        QCOMPARE(painted.Regions.size(), std::size_t(1));
        painted.Regions.clear();

        QRegion held;
        for (int drop = 2; drop <= 5; ++drop) {
            Tick();
            held += lastDrop();
            QCoreApplication::processEvents();
            QCOMPARE(painted.Regions.empty(), drop < 5);
        }
        QCOMPARE(painted.Regions.size(), std::size_t(1));
        QCOMPARE(painted.Regions[0], held);

        painted.Regions.clear();
        Tick();
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(painted.Regions.size(), std::size_t(1));
        QCOMPARE(painted.Regions[0], QRegion(table));
        QVERIFY(!form->ImageTable->ChangesWaiting());
    }

    void gameButtonBeforeTheFirstTickMakesDeckAndDealFirst()
    {
        QTest::mouseClick(form->ButtonRevenge, Qt::LeftButton);
        QVERIFY(form->Deck());
        QVERIFY(Game().GameRunning);
        QCOMPARE(int(Game().CardsLeft), 52);
        for (int s = 0; s < 52; ++s)
            QVERIFY(Sprite(s)->Visible());
    }

    void winningGameByPressingTheStepsInReverse()
    {
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        const TCanvas& table = form->ImageTable->Canvas();
        QCOMPARE(table.Pixel(0, 0), clTeal);
        QCOMPARE(table.Pixel(839, 679), clTeal);
        for (int s = 0; s < 52; ++s) {
            const ScreenPos pos = CellScreenPos(Game().CardPlace[s].Row, Game().CardPlace[s].Col);
            QCOMPARE(Sprite(s)->pos(), QPoint(pos.Left, pos.Top));
            QVERIFY(Sprite(s)->Visible());
        }
        bool runningInBox = true;
        bool hiddenBehindBox = false;
        duringMessage = [&] {
            runningInBox = Game().GameRunning;
            Tick(); // the idle animation goes on behind the box
            hiddenBehindBox = true;
            for (int s = 0; s < 52; ++s)
                hiddenBehindBox = hiddenBehindBox && !Sprite(s)->Visible();
        };
        for (int i = StepCount - 1; i >= 0; --i) {
            Press(Game().Steps[i].Card1);
            if (Game().Steps[i].Card2 != EMPTY) {
                QVERIFY(Sprite(Game().Steps[i].Card1)->Selected);
                Press(Game().Steps[i].Card2, i % 2 ? Qt::RightButton : Qt::LeftButton);
            }
            QVERIFY(!Sprite(Game().Steps[i].Card1)->Visible());
        }
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0], std::string("\r\r\r　　　おめでとう　　　\r\r\r"));
        QVERIFY(!runningInBox);
        QVERIFY(hiddenBehindBox);
        QCOMPARE(int(Game().CardsLeft), 0);
        for (int s = 0; s < 52; ++s)
            QVERIFY(!Sprite(s)->Selected);
    }

    void deadEndShowsTheLossBox()
    {
        Tick();
        std::mt19937 pick(7);
        for (int game = 0; game < 50 && messages.empty(); ++game) {
            QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
            // Every removal takes at least one of the 52 cards: a game still
            // running after 52 of them has let a press take nothing.
            for (int removal = 0; Game().GameRunning; ++removal) {
                QVERIFY2(removal < 52, "the game still runs after 52 removals: a press took no card");
                const std::vector<fixture::Removal> moves = fixture::Removals(Game().Board);
                QVERIFY(!moves.empty()); // a game with no move left has ended
                const auto [a, b] = moves[pick() % moves.size()];
                Press(a);
                if (b != EMPTY)
                    Press(b);
            }
            if (!messages.empty() && messages.back() != "\r\r\r　　　残念でした　　　\r\r\r")
                messages.clear(); // a lucky win: play another deal
        }
        QCOMPARE(messages.size(), std::size_t(1));
        QVERIFY(fixture::Removals(Game().Board).empty());
        QVERIFY(fixture::CardsOnBoard(Game().Board) > 0);
        Tick();
        for (int s = 0; s < 52; ++s)
            QVERIFY(!Sprite(s)->Visible());
    }

    void replayRestoresTheSameDealAndStacking()
    {
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        BoardTable deal;
        std::memcpy(deal, Game().Board, sizeof deal);
        const QObjectList stacking = form->Layer()->children();
        Press(Game().Steps[StepCount - 1].Card1);
        if (Game().Steps[StepCount - 1].Card2 != EMPTY)
            Press(Game().Steps[StepCount - 1].Card2);
        QVERIFY(Game().CardsLeft < 52);
        QTest::mouseClick(form->ButtonRevenge, Qt::LeftButton);
        QCOMPARE(std::memcmp(deal, Game().Board, sizeof deal), 0);
        QCOMPARE(form->Layer()->children(), stacking);
        QCOMPARE(int(Game().CardsLeft), 52);
        for (int s = 0; s < 52; ++s)
            QVERIFY(Sprite(s)->Visible());
    }

    void replayBeforeAnyNewGamePlaysTheFirstTicksDeal()
    {
        Tick();
        BoardTable first;
        std::memcpy(first, Game().Board, sizeof first);
        Tick();
        Tick();
        QTest::mouseClick(form->ButtonRevenge, Qt::LeftButton);
        QCOMPARE(std::memcmp(first, Game().Board, sizeof first), 0);
    }

    void newGameAbandonsTheCurrentOne()
    {
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        BoardTable deal;
        std::memcpy(deal, Game().Board, sizeof deal);
        // Pick a first card that is not a King, then start over.
        const int picked = FreeCardNotAKing();
        Press(picked);
        QCOMPARE(Game().ClickState, std::uint8_t(2));
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QVERIFY(std::memcmp(deal, Game().Board, sizeof deal) != 0);
        QCOMPARE(Game().ClickState, std::uint8_t(1));
        for (int s = 0; s < 52; ++s) {
            QVERIFY(!Sprite(s)->Selected);
            QVERIFY(Sprite(s)->Visible());
        }
    }

    // The main window's close, by its button or by the frame, ends the
    // program's event loop with status 0.
    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("終了 button") << true;
        QTest::newRow("window frame") << false;
    }

    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(bool, byButton);
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            if (byButton)
                QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
            else
                form->windowHandle()->close();
        });
        // Ends the loop should the close not end it; it goes with this test,
        // so no later test's loop can be ended by it.
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        bound.start(5000);
        const int status = QApplication::exec();
        QVERIFY2(status != 99, "the close did not end the event loop within 5 s");
        QCOMPARE(status, 0);
        QVERIFY(!form->isVisible());
    }

    void noPressReachesPlayBetweenGames()
    {
        Tick();
        // Before the first game: every sprite hidden, and a press on one changes nothing.
        Sprite(Game().Board[7][1])->Show();
        Press(Game().Board[7][1]);
        QCOMPARE(Game().ClickState, std::uint8_t(0));
        QCOMPARE(fixture::CardsOnBoard(Game().Board), 52);
    }
};

QTEST_MAIN(TestPyramidWindow)
#include "tst_pyramid_window.moc"
