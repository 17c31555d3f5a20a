/*
 * Drives the real Simon window through its timer and its buttons and checks layout, deck, deal and
 * painting. The expected shuffles and stamps are worked out beside the window by making the same
 * draws from the same RandSeed, so a draw more, fewer or in another order shows up as a mismatch.
 * RandSeed is global: the helpers put it back after borrowing it, and a test that replays draws
 * sets it again before the window acts. Decks are compared as lists in slot order, one of faces
 * and one of positions.
 */
#include "SimonWindowFixture.h"

#include <QApplication>
#include <QPalette>

namespace {

// The draws of one shuffle, replayed on a list of faces (suit * 13 + rank - 1 per slot).
std::vector<int> ShuffledFaces(std::vector<int> faces, std::uint32_t& seed)
{
    // Random() steps the global RandSeed, so the replay borrows it and restores it afterwards. The
    // caller's seed goes in as the state before the shuffle and comes back as the state after it.
    const std::uint32_t saved = RandSeed;
    RandSeed = seed;
    // Swaps from the last slot down: Random(n + 1) picks a slot from 0 to n, so a card may stay
    // where it is. With n running from 51 to 1 this takes 51 draws.
    for (int n = 51; n >= 1; --n)
        std::swap(faces[n], faces[Random(n + 1)]);
    seed = RandSeed;
    RandSeed = saved;
    return faces;
}

// The state after a number of draws. Random(1) can yield nothing but 0, yet it still steps
// RandSeed, so draws can be counted whatever range the window asked for.
std::uint32_t Advanced(std::uint32_t seed, int draws)
{
    const std::uint32_t saved = RandSeed;
    RandSeed = seed;
    for (int i = 0; i < draws; ++i)
        Random(1);
    // Leaves the advanced state in seed to be returned; the old seed now in RandSeed is
    // overwritten by the next line.
    std::swap(seed, RandSeed);
    RandSeed = saved;
    return seed;
}

// Where the Tab key goes from a widget: the next one in the chain that takes the focus by Tab.
QWidget* NextTabStop(QWidget* from)
{
    // The focus chain is a ring, so the walk ends at the starting widget if no other one takes
    // Tab, and that widget is then returned.
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus))
        w = w->nextInFocusChain();
    return w;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from its own init, cleanup and _data names. The
// two helpers below are therefore plain private members, not slots.
class TestFormSimon : public QObject {
    Q_OBJECT
    SimonWindowFixture f;

    // Uses the same numbering as ShuffledFaces, so the two lists compare directly: suit 0 rank 1
    // gives 0, suit 3 rank 13 gives 3 * 13 + 13 - 1 = 51.
    std::vector<int> FacesShown()
    {
        std::vector<int> faces;
        for (TCard* card : f.form->Deck()->Cards)
            faces.push_back(card->Suit * 13 + card->Rank - 1);
        return faces;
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
    // The tests count on a form without a deck here: window() expects Deck() to be null, and
    // newGameShufflesFirst() starts from the creation order.
    void init() { f.NewForm(); }
    void cleanupTestCase() { f.form.reset(); }

    void window()
    {
        TFormSimon& w = *f.form;
        QCOMPARE(FormSimon, &w);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("トランプソリテア　シンプルサイモン　"));
        QCOMPARE(w.ClientWidth(), 872);
        QCOMPARE(w.ClientHeight(), 677);
        QVERIFY(w.isHidden());
        QVERIFY(!w.IsMainForm());
        QCOMPARE(w.font().pixelSize(), 12);
        QCOMPARE(w.font().families().front(), QString::fromUtf8("ＭＳ Ｐゴシック"));
        QCOMPARE(w.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(w.ImageTable->geometry(), QRect(0, 0, 872, 636));
        QCOMPARE(w.PanelMain->geometry(), QRect(0, 636, 872, 41));
        QCOMPARE(int(w.TimerStart->Interval()), 1);
        QVERIFY(w.TimerStart->Enabled());
        QVERIFY(w.Deck() == nullptr);
        // The Tab key goes close, start, new game, give up.
        QCOMPARE(NextTabStop(w.ButtonClose), w.ButtonStart);
        QCOMPARE(NextTabStop(w.ButtonStart), w.ButtonNew);
        QCOMPARE(NextTabStop(w.ButtonNew), w.ButtonGiveUp);
        QCOMPARE(NextTabStop(w.ButtonGiveUp), w.ButtonClose);
    }

    void buttons_data()
    {
        // The index into the array of buttons in buttons(); the two orders must stay in step.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("start") << 0 << "開始" << QRect(15, 14, 75, 25);
        QTest::newRow("new game") << 1 << "新しいゲーム" << QRect(113, 14, 75, 25);
        QTest::newRow("give up") << 2 << "ギブアップ" << QRect(214, 14, 75, 25);
        QTest::newRow("close") << 3 << "終了" << QRect(786, 11, 75, 25);
    }
    void buttons()
    {
        QFETCH(int, which);
        QFETCH(QString, caption);
        QFETCH(QRect, bounds);
        QPushButton* all[] = {f.form->ButtonStart, f.form->ButtonNew, f.form->ButtonGiveUp, f.form->ButtonClose};
        QCOMPARE(all[which]->text(), caption);
        QCOMPARE(all[which]->parentWidget(), static_cast<QWidget*>(f.form->PanelMain));
        QCOMPARE(all[which]->geometry(), bounds);
    }

    void resizeKeepsTheLayout()
    {
        f.form->SetClientSize(1000, 700);
        // The panel keeps its height of 41 at the bottom and the table takes the rest: 700 - 41 =
        // 659.
        QCOMPARE(f.form->ImageTable->geometry(), QRect(0, 0, 1000, 659));
        QCOMPARE(f.form->PanelMain->geometry(), QRect(0, 659, 1000, 41));
        // The window grew by 1000 - 872 = 128, and so did the left edge: 786 + 128 = 914.
        QCOMPARE(f.form->ButtonClose->geometry(), QRect(914, 11, 75, 25));  // anchored right
        QCOMPARE(f.form->ButtonGiveUp->geometry(), QRect(214, 14, 75, 25));
    }

    void firstTickMakesTheDeckOnce()
    {
        RandSeed = 12345;
        const std::uint32_t seed = RandSeed;
        f.form->TimerStart->Tick();
        const TTrump* deck = f.form->Deck();
        QVERIFY(deck != nullptr);
        for (TCard* card : deck->Cards)
            QVERIFY(!card->Visible());
        // Three draws a tick: the card, x and y. Making the deck on this first tick adds none, and
        // two more ticks bring the total to 9.
        QCOMPARE(RandSeed, Advanced(seed, 3));
        f.form->TimerStart->Tick();
        f.form->TimerStart->Tick();
        QCOMPARE(f.form->Deck(), deck);
        // A deck made again on a later tick would leave more than 52 cards on the layer, even if
        // Deck() still gave the old pointer.
        QCOMPARE(f.form->Layer()->findChildren<TCard*>().size(), qsizetype(52));
        QCOMPARE(RandSeed, Advanced(seed, 9));
    }

    void tickStampsACardCentredOnARandomPoint_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 0") << 0u;
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 2024") << 2024u;
        QTest::newRow("seed 99999") << 99999u;
    }
    void tickStampsACardCentredOnARandomPoint()
    {
        QFETCH(unsigned, seed);
        f.form->TimerStart->Tick();  // makes the deck and the table's bitmap
        TCanvas& table = f.form->ImageTable->Canvas();
        // Wipes the first tick's stamp, so that the picture holds nothing but the stamp of the
        // tick under test.
        table.Brush.Color = clWhite;
        table.FillRect(table.ClipRect());
        RandSeed = seed;
        // The draws: card, then x over the client width, then y over the client height (panel included).
        const int c = Random(52), x = Random(872), y = Random(677);
        // Rewinds the generator so that the tick repeats the three draws just made. They were
        // taken in separate declarators, which run left to right; as arguments of one call their
        // order would be unspecified.
        RandSeed = seed;
        f.form->TimerStart->Tick();
        QImage expected(872, 636, QImage::Format_RGB32);
        expected.fill(Qt::white);
        TCanvas model;
        model.SetImage(expected);
        // Half of 72 by 96 is 36 by 48, which puts the card's centre on the point. Near an edge
        // part of the card falls outside the picture and is cut off, in the model as on the table.
        model.CopyRect(Bounds(x - 36, y - 48, 72, 96), f.form->Deck()->Cards[c]->Canvas(), Rect(0, 0, 72, 96));
        QCOMPARE(table.Image(), model.Image());
        QVERIFY(table.Image() != expected || y - 48 >= 636);  // something was stamped
    }

    void startDealsTheDeckInCreationOrder()
    {
        // Clicked before any tick: the deck is made on the spot.
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        QVERIFY(f.form->Deck() != nullptr);
        QCOMPARE(f.Column(1), std::string("CA"));
        // The deal goes row by row, each row starting one column further right. Column 4 thus
        // takes slots 3, 12, 20 and 27, which in creation order are C4, CK, D8 and H2.
        QCOMPARE(f.Column(4), std::string("C4 CK D8 H2"));
        QCOMPARE(f.Column(10), std::string("C10 D6 HA H8 SA S6 S10 SK"));
        QVERIFY(!f.form->TimerStart->Enabled());
        // Nothing in this test sets the seed, so it relies on 0 at the start; the value staying 0
        // shows that Start draws nothing.
        QCOMPARE(RandSeed, 0u);
        QCOMPARE(f.Card(10, 8)->Left(), 760);
        QCOMPARE(f.Card(10, 8)->Top(), 240);
        // The table: teal, with the aqua bases.
        TCanvas& table = f.form->ImageTable->Canvas();
        QCOMPARE(table.Pixel(5, 5), clTeal);
        QCOMPARE(table.Pixel(40, 30), clAqua);
        // Column 10 starts at 760 and a card is 72 wide, so 831 is the last pixel across its base
        // and 832 is already table.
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
        // The spades jack at the foot of column 8 goes onto the queen in column 9. That bares the
        // eight in column 8, which takes the seven from column 7 in the next drag.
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
        // Places go by slot and not by face, so a shuffled deck lies exactly where the first deal
        // did.
        QCOMPARE(Places(), places);
        QCOMPARE(RandSeed, seed);
    }

    void newGameShufflesFirst()
    {
        // Clicked before any tick: the deck is made, then shuffled.
        std::vector<int> faces(52);
        for (int i = 0; i < 52; ++i)
            faces[i] = i;
        // A copy that ShuffledFaces advances in step with the window's own generator, so the
        // second round starts from the state and the faces the first one left.
        std::uint32_t seed = RandSeed;
        for (int round = 0; round < 2; ++round) {
            faces = ShuffledFaces(faces, seed);  // every press shuffles the faces as they stand
            QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
            QCOMPARE(RandSeed, seed);            // 51 draws, nothing else
            QCOMPARE(FacesShown(), faces);
            // Slot 0 is dealt first, to column 1, whatever face the shuffle gave it.
            QCOMPARE(f.form->Game().Columns[1][1], 0);
            QVERIFY(!f.form->TimerStart->Enabled());
        }
        const TTrump* deck = f.form->Deck();
        f.form->TimerStart->Tick();  // finds the deck made
        QCOMPARE(f.form->Deck(), deck);
        QCOMPARE(f.form->Layer()->findChildren<TCard*>().size(), qsizetype(52));
    }

    void giveUp()
    {
        f.form->TimerStart->Tick();
        QTest::mouseClick(f.form->ButtonGiveUp, Qt::LeftButton);  // before any game
        QCOMPARE(f.messages, std::vector<std::string>{LossMessage});
        QVERIFY(f.form->TimerStart->Enabled());

        QTest::mouseClick(f.form->ButtonNew, Qt::LeftButton);
        const auto places = Places();
        QTest::mouseClick(f.form->ButtonGiveUp, Qt::LeftButton);
        QCOMPARE(f.messages.size(), std::size_t(2));
        QCOMPARE(f.messages.back(), LossMessage);
        // The new game had stopped the timer and giving up starts it again. The cards stay in view
        // until the next tick hides them.
        QVERIFY(f.form->TimerStart->Enabled());
        QVERIFY(f.Card(1, 1)->Visible());
        f.form->TimerStart->Tick();
        for (TCard* card : f.form->Deck()->Cards)
            QVERIFY(!card->Visible());
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);  // the abandoned deal again
        // Giving up leaves the faces and their slots alone, so Start can lay out the same deal.
        QCOMPARE(Places(), places);
        QVERIFY(f.Card(1, 1)->Visible());
    }

    void closeHidesOnlyThisWindow()
    {
        f.ShowForm();
        QTest::mouseClick(f.form->ButtonClose, Qt::LeftButton);
        QVERIFY(f.form->isHidden());
        QVERIFY(f.mainWindow != nullptr && !f.form->IsMainForm());
        // Closing hides the window but neither destroys the form nor stops its timer, so a tick
        // can still make the deck.
        QVERIFY(f.form->TimerStart->Enabled());
        f.form->TimerStart->Tick();  // the window goes on unseen
        QVERIFY(f.form->Deck() != nullptr);
    }
};

// Widgets need a QApplication, which this macro creates before running the tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFormSimon)
#include "tst_FormSimon.moc"
