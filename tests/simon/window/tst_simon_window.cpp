// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShuffleGoldens.h"
#include "SimonWindowFixture.h"

#include <QWidget>

using namespace simon;

namespace {

// What the box says to a player who gives up, written out: three carriage
// returns, three ideographic spaces each side of the word, three carriage
// returns. The hook gets the text as the game gives it; the box shows each
// carriage return as a line break.
const std::string LossText = "\r\r\r\u3000\u3000\u3000残念でした\u3000\u3000\u3000\r\r\r";

// Where the Tab key goes from a widget: the next one in the chain that takes the focus by Tab.
QWidget* NextTabStop(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus))
        w = w->nextInFocusChain();
    return w;
}

} // namespace

class TestFormSimon : public QObject {
    Q_OBJECT
    SimonWindowFixture f;

    std::vector<int> FacesShown()
    {
        std::vector<int> faces;
        for (TCard* card : f.form->Deck()->Cards)
            faces.push_back(card->Suit * 13 + card->Rank - 1);
        return faces;
    }
    // The faces of slots 0..51 in the text form of the Simon tests.
    std::string FacesText()
    {
        std::string text;
        for (int s = 0; s < SlotCount; ++s)
            text += (s > 0 ? " " : "") + FaceName(f.Faces()(static_cast<std::uint8_t>(s)));
        return text;
    }
    std::vector<QPoint> Places()
    {
        std::vector<QPoint> places;
        for (TCard* card : f.form->Deck()->Cards)
            places.push_back({card->Left(), card->Top()});
        return places;
    }

private slots:
    void initTestCase() { f.InitOnce(); }
    void init() { f.NewForm(); }
    void cleanupTestCase() { f.form.reset(); }

    void createdHiddenWithItsTimerOn()
    {
        TFormSimon& w = *f.form;
        QVERIFY(w.isHidden());
        QVERIFY(!w.IsMainForm());
        QVERIFY(w.TimerStart->Enabled());
        QVERIFY(w.Deck() == nullptr);
        // The Tab key goes close, start, new game, give up.
        QCOMPARE(NextTabStop(w.ButtonClose), w.ButtonStart);
        QCOMPARE(NextTabStop(w.ButtonStart), w.ButtonNew);
        QCOMPARE(NextTabStop(w.ButtonNew), w.ButtonGiveUp);
        QCOMPARE(NextTabStop(w.ButtonGiveUp), w.ButtonClose);
    }

    void resizeKeepsTheLayout()
    {
        f.form->SetClientSize(1000, 700);
        QCOMPARE(f.form->ImageTable->geometry(), QRect(0, 0, 1000, 659));
        QCOMPARE(f.form->PanelMain->geometry(), QRect(0, 659, 1000, 41));
        QCOMPARE(f.form->ButtonClose->geometry(), QRect(914, 11, 75, 25)); // anchored right
        QCOMPARE(f.form->ButtonGiveUp->geometry(), QRect(214, 14, 75, 25));
    }

    void firstTickMakesTheDeckOnce()
    {
        // Three draws a tick: the generator's state from 12345 after 3 and after 9 steps.
        RandSeed = 12345;
        f.form->TimerStart->Tick();
        const TTrump* deck = f.form->Deck();
        QVERIFY(deck != nullptr);
        for (TCard* card : deck->Cards)
            QVERIFY(!card->Visible());
        QCOMPARE(RandSeed, 342459380u);
        f.form->TimerStart->Tick();
        f.form->TimerStart->Tick();
        QCOMPARE(f.form->Deck(), deck);
        QCOMPARE(f.form->Layer()->findChildren<TCard*>().size(), qsizetype(52));
        QCOMPARE(RandSeed, 138982102u);
    }

    // The draws from the seed: the card out of 52, then x out of the client
    // width 872, then y out of the client height 677, panel included; the
    // face lands centred on (x, y), at (x - 36, y - 48). The colours are
    // those of the card sheet's cell for that face, read from the bitmap.
    void tickStampsACardCentredOnARandomPoint_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<unsigned>("middle"); // the pixel at (36, 48) of the face
        QTest::newRow("seed 0: clubs Ace at (27, 582), cut at the left edge") << 0u << -9 << 534 << clBlack;
        QTest::newRow("seed 7: clubs Queen at (731, 170)") << 7u << 695 << 122 << RGB(208, 0, 0);
        QTest::newRow("seed 2024: hearts Ace at (244, 83)") << 2024u << 208 << 35 << RGB(208, 0, 0);
        QTest::newRow("seed 99999: spades Queen at (47, 520)") << 99999u << 11 << 472 << RGB(16, 64, 176);
    }
    void tickStampsACardCentredOnARandomPoint()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(unsigned, middle);
        f.form->TimerStart->Tick(); // makes the deck and the table's bitmap
        TCanvas& table = f.form->ImageTable->Canvas();
        table.Brush.Color = clWhite;
        table.FillRect(table.ClipRect());
        RandSeed = seed;
        f.form->TimerStart->Tick();
        QCOMPARE(table.Pixel(left + 36, top + 48), TColor(middle));
        // The card's black frame: its top row and its right column, and nothing drawn above it.
        QCOMPARE(table.Pixel(left + 36, top), clBlack);
        QCOMPARE(table.Pixel(left + 36, top - 1), clWhite);
        QCOMPARE(table.Pixel(left + 70, top + 48), clBlack);
        QCOMPARE(table.Pixel(left + 69, top + 48), clWhite);
    }

    void startDealsTheDeckInCreationOrder()
    {
        // Clicked before any tick: the deck is made on the spot.
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        QVERIFY(f.form->Deck() != nullptr);
        QCOMPARE(f.Column(1), std::string("CA"));
        QCOMPARE(f.Column(4), std::string("C4 CK D8 H2"));
        QCOMPARE(f.Column(10), std::string("C10 D6 HA H8 SA S6 S10 SK"));
        QVERIFY(!f.form->TimerStart->Enabled());
        QCOMPARE(RandSeed, 0u);
        QCOMPARE(f.Card(10, 8)->Left(), 760);
        QCOMPARE(f.Card(10, 8)->Top(), 240);
        // The table: teal, with the aqua bases.
        TCanvas& table = f.form->ImageTable->Canvas();
        QCOMPARE(table.Pixel(5, 5), clTeal);
        QCOMPARE(table.Pixel(40, 30), clAqua);
        QCOMPARE(table.Pixel(831, 125), clAqua);
        QCOMPARE(table.Pixel(832, 125), clTeal);
        QCOMPARE(CheckTableau(f.form->Game(), f.Faces()), std::string());
    }

    void startAgainDealsTheSameLayout()
    {
        f.form->TimerStart->Tick();
        f.ShowForm();
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        const auto places = Places();
        f.Drag(8, 8, 9);
        f.Drag(7, 7, 8);
        QCOMPARE(f.Column(9), std::string("C9 D5 DK H7 HK S5 S9 SQ SJ"));
        QVERIFY(Places() != places);
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        QCOMPARE(Places(), places);
        QCOMPARE(f.Column(9), std::string("C9 D5 DK H7 HK S5 S9 SQ"));
        // After a new game, Start deals the shuffled deck again without shuffling.
        QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
        const auto faces = FacesShown();
        const std::uint32_t seed = RandSeed;
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        QCOMPARE(FacesShown(), faces);
        QCOMPARE(Places(), places);
        QCOMPARE(RandSeed, seed);
    }

    void newGameShufflesFirst()
    {
        // Clicked before any tick: the deck is made, then shuffled. From the
        // generator's state 0 the first shuffle exchanges (51, 0), (50, 1),
        // (49, 43), ...; every press shuffles the faces as they stand, with 51
        // draws and nothing else.
        QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
        QCOMPARE(RandSeed, shuffle_golden::StateAfterOneShuffle);
        QCOMPARE(FacesText(), std::string(shuffle_golden::ShuffledOnce));
        QCOMPARE(f.Column(1), std::string("S8"));
        QVERIFY(!f.form->TimerStart->Enabled());
        QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
        QCOMPARE(RandSeed, shuffle_golden::StateAfterTwoShuffles);
        QCOMPARE(FacesText(), std::string(shuffle_golden::ShuffledTwice));
        QCOMPARE(f.Column(1), std::string("SA"));
        QVERIFY(!f.form->TimerStart->Enabled());
        const TTrump* deck = f.form->Deck();
        f.form->TimerStart->Tick(); // finds the deck made
        QCOMPARE(f.form->Deck(), deck);
        QCOMPARE(f.form->Layer()->findChildren<TCard*>().size(), qsizetype(52));
    }

    // A press on the table while a run is picked up goes to the column whose
    // empty base lies under it: the window reads the table's pixel there, and
    // only a base is aqua. The deck as made is dealt, column 1 emptied (its
    // Ace dragged onto column 4's two), and the spades King of column 10
    // picked up and carried off; its release never came (let go over
    // another window), so the next press goes to whatever lies under the
    // pointer. On the table the run stays picked up; on a card the press
    // picks nothing, and its release ends the drag where that card lies,
    // which does not take the King: the run goes back. Points are in the
    // window, whose table starts at its corner.
    void tablePressDuringADrag_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("onACard"); // else on the table
        QTest::addColumn<int>("goesTo");   // 0: the run stays in column 10
        QTest::newRow("the empty base of column 1, its top-left pixel") << QPoint(40, 30) << false << 1;
        QTest::newRow("the empty base, its bottom-right pixel") << QPoint(111, 125) << false << 1;
        QTest::newRow("the teal just below the empty base") << QPoint(100, 126) << false << 0;
        QTest::newRow("the teal just right of the empty base") << QPoint(112, 60) << false << 0;
        QTest::newRow("column 2's first card, over its base") << QPoint(150, 60) << true << 0;
    }
    void tablePressDuringADrag()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, onACard);
        QFETCH(int, goesTo);
        f.form->TimerStart->Tick();
        f.ShowForm();
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        f.Drag(1, 1, 4);
        QCOMPARE(f.Column(1), std::string());
        QCOMPARE(f.Column(4), std::string("C4 CK D8 H2 CA"));

        TCard* king = f.Card(10, 8);
        const QPoint grip(20, 10);
        QTest::mousePress(king, Qt::LeftButton, {}, grip);
        QTest::mouseMove(king, grip + QPoint(-60, 250));
        QVERIFY(f.form->Game().Dragging);

        QWidget* under = f.form->childAt(at);
        QVERIFY(under != nullptr);
        QCOMPARE(under != f.form->ImageTable, onACard);
        const QPoint local = under->mapFrom(f.form.get(), at);
        QTest::mousePress(under, Qt::LeftButton, {}, local);
        QTest::mouseRelease(under, Qt::LeftButton, {}, local);

        const QString column10 = "C10 D6 HA H8 SA S6 S10";
        QCOMPARE(QString::fromStdString(f.Column(10)), goesTo == 0 ? column10 + " SK" : column10);
        QCOMPARE(QString::fromStdString(f.Column(1)), QString(goesTo == 1 ? "SK" : ""));
        QCOMPARE(f.form->Game().Dragging, !onACard);
        QCOMPARE(CheckHighlight(f.form->Game(), [&](std::uint8_t s) { return f.form->Deck()->Cards[s]->Selected; }),
                 std::string());
        QCOMPARE(CheckTableau(f.form->Game(), f.Faces()), std::string());
    }

    void giveUp()
    {
        f.form->TimerStart->Tick();
        QTest::mouseClick(f.form->ButtonGiveUp, Qt::LeftButton); // before any game
        QCOMPARE(f.messages, std::vector<std::string>{LossText});
        QVERIFY(f.form->TimerStart->Enabled());

        QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
        const auto places = Places();
        QTest::mouseClick(f.form->ButtonGiveUp, Qt::LeftButton);
        QCOMPARE(f.messages.size(), std::size_t(2));
        QCOMPARE(f.messages.back(), LossText);
        QVERIFY(f.form->TimerStart->Enabled());
        QVERIFY(f.Card(1, 1)->Visible());
        f.form->TimerStart->Tick();
        for (TCard* card : f.form->Deck()->Cards)
            QVERIFY(!card->Visible());
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton); // the abandoned deal again
        QCOMPARE(Places(), places);
        QVERIFY(f.Card(1, 1)->Visible());
    }

    void closeHidesOnlyThisWindow()
    {
        f.ShowForm();
        QTest::mouseClick(f.form->ButtonClose, Qt::LeftButton);
        QVERIFY(f.form->isHidden());
        QVERIFY(f.mainWindow != nullptr && !f.form->IsMainForm());
        QVERIFY(f.form->TimerStart->Enabled());
        f.form->TimerStart->Tick(); // the window goes on unseen
        QVERIFY(f.form->Deck() != nullptr);
    }
};

QTEST_MAIN(TestFormSimon)
#include "tst_simon_window.moc"
