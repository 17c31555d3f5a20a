// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Card.h"
#include "FormTrump.h"
#include "Random.h"
#include "Shuffle.h"
#include "ShuffleGoldens.h"
#include "Trump.h"

#include <QtTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// Borrowed from the fixture's trump, not owned. It must be set again whenever that window is
// replaced, because SheetCell reads through it.
const TFormTrump* sheetWindow = nullptr;

// The sheet's cell of a face, as the sprite must show it.
QImage SheetCell(int suit, int rank)
{
    // Suits count from 0 but ranks from 1, hence the rank - 1. The ten of diamonds (suit 1, rank
    // 10) is cut at left 9 * 72 = 648, top 96.
    return sheetWindow->ImageTrump->Canvas().Image().copy((rank - 1) * CardWidth, suit * CardHeight, CardWidth,
                                                          CardHeight);
}

// Takes the image by value, so the caller's picture keeps its pixels and can be compared again
// later.
QImage Inverted(QImage image)
{
    image.invertPixels();
    return image;
}

// Returned by value, so a picture taken before a change still holds the old pixels when the card
// is drawn on afterwards.
QImage Picture(TCard* card)
{
    return card->Canvas().Image();
}

struct FaceName {
    int suit, rank;
};

// "CA", "D10", "SK": the faces of slots 0..51 as one line of text.
std::string FacesText(const TTrump& deck)
{
    // Ranks start at 1 and index this table directly, so entry 0 only fills the place and rank 13
    // finds K.
    static const char* const ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::string text;
    for (const TCard* card : deck.Cards)
        text += (text.empty() ? "" : " ") + std::string(1, "CDHS"[card->Suit]) + ranks[card->Rank];
    return text;
}
} // namespace

// One sheet window serves the whole run, while each test and each data row gets its own game
// window and sorted deck. A test that replaces the sheet must therefore put back a working one.
class TestCards : public QObject {
    Q_OBJECT
    std::unique_ptr<TFormTrump> trump;
    std::unique_ptr<TForm> window;
    // Holds pointers to cards that are child widgets of the window's layer, so it must not be used
    // once the window is gone.
    std::unique_ptr<TTrump> deck;

private slots:
    void initTestCase()
    {
        trump = std::make_unique<TFormTrump>();
        sheetWindow = trump.get();
    }

    void init()
    {
        window = std::make_unique<TForm>("game", 840, 727, clTeal, TFontSpec{"Sans", 12, false});
        deck = std::make_unique<TTrump>(*trump);
        deck->CreateCards(window.get());
        // The generator's state is global and outlives a test. Resetting it here keeps shuffle
        // results independent of which tests ran before.
        RandSeed = 0;
    }

    void cleanup()
    {
        // The deck goes first, while the cards it points to are still alive in the window.
        deck.reset();
        window.reset();
    }

    void sheetIsLoadedWithFacesInTheirCells()
    {
        const TCanvas& sheet = trump->ImageTrump->Canvas();
        // 936 is 13 ranks of 72 pixels. 480 is five rows of 96, of which the faces take the first
        // four.
        QCOMPARE(sheet.ClipRect(), Rect(0, 0, 936, 480));
        // Every face has its black frame: the sheet is the real one, not a blank.
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                // Black in a cell's first column and white in its last also pins the alignment:
                // with the sheet one pixel off sideways, a neighbour's edge would land on one of
                // these points.
                QCOMPARE(sheet.Pixel((rank - 1) * 72, suit * 96 + 40), clBlack);
                QCOMPARE(sheet.Pixel((rank - 1) * 72 + 71, suit * 96 + 40), clWhite);
            }
    }

    void newSpriteIsVisibleBlankAtTheOrigin()
    {
        // A local card with the layer as its parent is destroyed at the end of the test, before
        // cleanup. It leaves the layer's children then, so the window does not delete it a second
        // time.
        TCard card(window->Layer(), *trump);
        QCOMPARE(card.Left(), 0);
        QCOMPARE(card.Top(), 0);
        QCOMPARE(card.Width(), CardWidth);
        QCOMPARE(card.Height(), CardHeight);
        QVERIFY(card.Visible());
        QVERIFY(!card.FacePainted);
        QVERIFY(!card.Selected);
        QVERIFY(!card.HasPicture());
    }

    void createCardsFansSortedFaces()
    {
        // Slot s holds suit s / 13 and rank s % 13 + 1, and lies at (12 * s, 8 * s). Slot 25 is
        // thus suit 1, rank 13, at (300, 200).
        const struct {
            int slot, suit, rank, left, top;
        } expected[] = {{0, 0, 1, 0, 0}, {13, 1, 1, 156, 104}, {51, 3, 13, 612, 408}, {25, 1, 13, 300, 200}};
        for (const auto& e : expected) {
            TCard* card = deck->Cards[e.slot];
            QCOMPARE(int(card->Suit), e.suit);
            QCOMPARE(int(card->Rank), e.rank);
            QCOMPARE(card->Left(), e.left);
            QCOMPARE(card->Top(), e.top);
            QCOMPARE(Picture(card), SheetCell(e.suit, e.rank));
        }
        // Qt keeps child widgets in stacking order, the bottom one first, so the index in this
        // list is the card's height in the pile.
        const QObjectList stack = window->Layer()->children();
        for (int i = 0; i < 52; ++i) {
            QCOMPARE(deck->Cards[i]->Tag, i);
            QVERIFY(deck->Cards[i]->Visible());
            QVERIFY(!deck->Cards[i]->Selected);
            QCOMPARE(stack.at(i), deck->Cards[i]); // slot order, slot 51 on top
        }
    }

    void faceComesFromItsCell_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        // The cell's corner is written out as numbers rather than taken from SheetCell, so a
        // mistake in that formula cannot hide here. The king of spades is at 12 * 72 = 864, 3 * 96
        // = 288.
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("ace of clubs") << 0 << 1 << QPoint(0, 0);
        QTest::newRow("king of spades") << 3 << 13 << QPoint(864, 288);
        QTest::newRow("ten of diamonds") << 1 << 10 << QPoint(648, 96);
        QTest::newRow("queen of hearts") << 2 << 12 << QPoint(792, 192);
    }
    void faceComesFromItsCell()
    {
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(QPoint, cell);
        TCard* card = deck->Cards[0];
        card->Suit = suit;
        card->Rank = rank;
        card->PaintFace();
        const QImage sheet = trump->ImageTrump->Canvas().Image();
        QCOMPARE(Picture(card), sheet.copy(cell.x(), cell.y(), CardWidth, CardHeight));
        QVERIFY(card->FacePainted);
    }

    // Cards of one face show the sheet's own pixels until one is drawn on:
    // a highlight then changes that card alone, and a face outlives the
    // sheet's window.
    void faceStaysItsOwnWhateverHappensBeside_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("one of two cards of the face highlighted") << "highlight";
        QTest::newRow("the sheet's window destroyed") << "destroyed";
    }
    void faceStaysItsOwnWhateverHappensBeside()
    {
        QFETCH(QString, what);
        // Copied before anything is destroyed: after the reset below sheetWindow dangles, and
        // SheetCell may not be called until it is set again.
        const QImage cell = SheetCell(2, 5);
        const QImage sheetBefore = trump->ImageTrump->Canvas().Image();
        // Slot 30 is 2 * 13 + 4, so it already holds suit 2, rank 5. Slot 0 is repainted to the
        // same face to give two cards that show one cell.
        TCard* first = deck->Cards[30];
        TCard* second = deck->Cards[0];
        second->Suit = 2;
        second->Rank = 5;
        second->PaintFace();
        if (what == "highlight") {
            first->Select();
            QCOMPARE(Picture(first), Inverted(cell));
            QCOMPARE(Picture(second), cell);
            QCOMPARE(trump->ImageTrump->Canvas().Image(), sheetBefore);
        } else {
            trump.reset();
            QImage noise(936, 480, QImage::Format_RGB32); // reuse the freed memory, if it was freed
            noise.fill(Qt::magenta);
            QCOMPARE(Picture(first), cell);
            // Drawing on the card must work from its own picture alone, since there is no sheet to
            // fetch the face from at this point.
            first->Invert();
            QCOMPARE(Picture(first), Inverted(cell));
            // Later tests use the sheet too, so it is rebuilt and the borrowed pointer renewed
            // with it. The present deck was made on the old window; init makes the next one on
            // this.
            trump = std::make_unique<TFormTrump>();
            sheetWindow = trump.get();
        }
    }

    void highlightIsAnExactInversionKeptInStep()
    {
        TCard* card = deck->Cards[7];
        const QImage plain = Picture(card);
        card->Select();
        QVERIFY(card->Selected);
        QCOMPARE(Picture(card), Inverted(plain));
        // Inversion undoes itself, so a second Select that inverted again would show the plain
        // face while Selected stayed true. The repeated Deselect below guards the opposite case.
        card->Select();
        QCOMPARE(Picture(card), Inverted(plain));
        card->Deselect();
        QVERIFY(!card->Selected);
        QCOMPARE(Picture(card), plain);
        card->Deselect();
        QCOMPARE(Picture(card), plain);

        // Invert flips the pixels and leaves Selected alone, so a caller has to pair its calls to
        // get the plain face back.
        card->Invert();
        QVERIFY(!card->Selected);
        card->Invert();
        QCOMPARE(Picture(card), plain);
    }

    void repaintingASelectedSpriteShowsTheNewFaceHighlighted()
    {
        TCard* card = deck->Cards[0];
        card->Select();
        card->Suit = 2;
        card->Rank = 5;
        card->PaintFace();
        QVERIFY(card->Selected);
        QCOMPARE(Picture(card), Inverted(SheetCell(2, 5)));
        // Deselect inverts what is there. Had PaintFace left the new face plain on a selected
        // card, this would turn it negative instead of restoring it.
        card->Deselect();
        QCOMPARE(Picture(card), SheetCell(2, 5));
    }

    void hidingKeepsFaceAndHighlight()
    {
        deck->Cards[3]->Select();
        const QImage before = Picture(deck->Cards[3]);
        deck->HideAll();
        // The second call finds every card hidden already and must change nothing.
        deck->HideAll();
        for (TCard* card : deck->Cards)
            QVERIFY(!card->Visible());
        QVERIFY(deck->Cards[3]->Selected);
        deck->Cards[3]->Show();
        QCOMPARE(Picture(deck->Cards[3]), before);
    }

    // After the cards were all hidden once, a card shown again, whichever
    // way it is shown, is hidden by the next HideAll.
    void hideAllHidesACardShownAnyWay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Show") << "Show";
        QTest::newRow("SetVisible") << "SetVisible";
        QTest::newRow("QWidget::show") << "show";
        // The card's own Show and the inherited show differ only by case, and the comparisons
        // below are case-sensitive. The inherited calls matter because code can reach them through
        // a plain QWidget.
        QTest::newRow("QWidget::setHidden") << "setHidden";
    }
    void hideAllHidesACardShownAnyWay()
    {
        QFETCH(QString, how);
        deck->HideAll();
        TCard* card = deck->Cards[17];
        if (how == "Show")
            card->Show();
        else if (how == "SetVisible")
            card->SetVisible(true);
        else if (how == "show")
            card->show();
        else
            card->setHidden(false);
        QVERIFY(card->Visible());
        deck->HideAll();
        for (TCard* c : deck->Cards)
            QVERIFY(!c->Visible());
    }

    void exchangeSwapsFaces()
    {
        // Slot 40 is 3 * 13 + 1, so suit 3, rank 2; slot 5 is suit 0, rank 6. Only the faces trade
        // places: position, Tag and highlight stay with the slot.
        deck->Cards[40]->Select();
        const QPoint pos5 = deck->Cards[5]->pos();
        deck->ExchangeCards(5, 40);
        QCOMPARE(int(deck->Cards[5]->Suit), 3);
        QCOMPARE(int(deck->Cards[5]->Rank), 2);
        QCOMPARE(int(deck->Cards[40]->Suit), 0);
        QCOMPARE(int(deck->Cards[40]->Rank), 6);
        QCOMPARE(deck->Cards[5]->pos(), pos5);
        QCOMPARE(deck->Cards[5]->Tag, 5);
        QVERIFY(deck->Cards[40]->Selected);
        QCOMPARE(Picture(deck->Cards[40]), Inverted(SheetCell(0, 6)));

        deck->ExchangeCards(5, 40);
        for (int i = 0; i < 52; ++i) {
            QCOMPARE(int(deck->Cards[i]->Suit), i / 13);
            QCOMPARE(int(deck->Cards[i]->Rank), i % 13 + 1);
        }

        // A shuffle can draw a slot against itself, as the pairs {16, 16} and {3, 3} below show,
        // so this exchange must leave the face whole.
        deck->ExchangeCards(9, 9);
        QCOMPARE(int(deck->Cards[9]->Rank), 10);
        QCOMPARE(Picture(deck->Cards[9]), SheetCell(0, 10));
    }

    // The shuffle from the generator's state 0, as tests/simon/golden/simon_golden.py
    // works it out from the rule: for n from 51 down to 1, exchange n with a
    // draw of n + 1, which is 51 draws in all.
    void shuffleFromStateZero()
    {
        std::vector<std::pair<int, int>> exchanges;
        // Only records the pairs, so the order of draws is checked without a deck. The draw never
        // exceeds n, and the two can be equal.
        ShuffleSlots([&](std::uint8_t n, std::uint8_t j) { exchanges.emplace_back(n, j); });
        const std::vector<std::pair<int, int>> expected = {
            {51, 0},  {50, 1},  {49, 43}, {48, 9}, {47, 13}, {46, 31}, {45, 14}, {44, 7},  {43, 16}, {42, 18}, {41, 3},
            {40, 19}, {39, 2},  {38, 32}, {37, 2}, {36, 10}, {35, 33}, {34, 12}, {33, 26}, {32, 10}, {31, 22}, {30, 26},
            {29, 21}, {28, 8},  {27, 4},  {26, 8}, {25, 12}, {24, 6},  {23, 19}, {22, 6},  {21, 10}, {20, 3},  {19, 17},
            {18, 5},  {17, 13}, {16, 16}, {15, 7}, {14, 13}, {13, 11}, {12, 0},  {11, 1},  {10, 1},  {9, 5},   {8, 0},
            {7, 4},   {6, 0},   {5, 4},   {4, 3},  {3, 3},   {2, 2},   {1, 1}};
        QCOMPARE(exchanges, expected);
        QCOMPARE(RandSeed, shuffle_golden::StateAfterOneShuffle); // the state after 51 draws

        // Back to the same start, so the deck's own shuffle makes the same 51 draws as the
        // recorded ones.
        RandSeed = 0;
        deck->Shuffle();
        QCOMPARE(RandSeed, shuffle_golden::StateAfterOneShuffle);
        QCOMPARE(FacesText(*deck), std::string(shuffle_golden::ShuffledOnce));
        // Every exchange repaints both faces.
        const struct {
            // Slot 51 can be followed by hand: the first pair {51, 0} brings it the ace of clubs
            // from slot 0, and no later pair reaches above 50.
            int slot;
            FaceName face;
        } painted[] = {{0, {3, 8}}, {1, {2, 4}}, {2, {2, 12}}, {3, {3, 10}}, {51, {0, 1}}};
        for (const auto& e : painted)
            QCOMPARE(Picture(deck->Cards[e.slot]), SheetCell(e.face.suit, e.face.rank));
        // A second shuffle permutes the faces as they stand: it does not start from the sorted deck.
        deck->Shuffle();
        // The state was not reset in between, so the second shuffle continues the sequence where
        // the first one stopped.
        QCOMPARE(RandSeed, shuffle_golden::StateAfterTwoShuffles);
        QCOMPARE(FacesText(*deck), std::string(shuffle_golden::ShuffledTwice));
    }

    void secondCreateCardsRestoresTheSortedFan()
    {
        deck->Shuffle();
        deck->Cards[10]->SetPos(500, 500);
        deck->Cards[10]->Hide();
        deck->Cards[11]->Select();
        const TCard* before = deck->Cards[10];
        deck->CreateCards(window.get());
        // The same card objects are used again, so pointers to them stay good and the layer still
        // has 52 children, not 104.
        QCOMPARE(deck->Cards[10], before);
        QCOMPARE(window->Layer()->children().size(), 52);
        QCOMPARE(deck->Cards[10]->pos(), QPoint(120, 80));
        QVERIFY(!deck->Cards[10]->Visible()); // visibility is kept
        QVERIFY(deck->Cards[11]->Selected);
        // Slot 11 is back to suit 0, rank 12, but its highlight was kept, so the restored face
        // shows inverted.
        QCOMPARE(Picture(deck->Cards[11]), Inverted(SheetCell(0, 12)));
        QCOMPARE(Picture(deck->Cards[12]), SheetCell(0, 13));
    }

    void mouseEventsReachTheGivenHandlers()
    {
        // The handlers refer to these locals, so no mouse event may reach the deck once the test
        // has returned; cleanup destroys it right after.
        std::vector<int> downs, ups, moves;
        deck->SetMouseEvents([&](TGraphicControl* s, TMouseButton, TShiftState, int, int) { downs.push_back(s->Tag); },
                             [&](TGraphicControl* s, TMouseButton, TShiftState, int, int) { ups.push_back(s->Tag); },
                             [&](TGraphicControl* s, TShiftState, int, int) { moves.push_back(s->Tag); });
        QTest::mousePress(deck->Cards[17], Qt::RightButton, {}, QPoint(3, 3));
        QTest::mouseRelease(deck->Cards[17], Qt::RightButton, {}, QPoint(3, 3));
        // Built by hand to carry a held left button with no button changing, as during a drag.
        // sendEvent delivers it before returning, so the lists can be compared at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(deck->Cards[30], &move);
        QCOMPARE(downs, std::vector<int>{17});
        QCOMPARE(ups, std::vector<int>{17});
        QCOMPARE(moves, std::vector<int>{30});
    }
};

// Supplies a main with the QApplication that widgets need, then runs the private slots. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCards)
#include "tst_cards.moc"
