/*
 * Checks a deck of 52 card sprites and the sprites themselves, mostly by comparing each sprite's
 * pixels with the cell of the card sheet it should show, inverted where the card is selected. The
 * form holding the sheet is made once for the whole run and is read through the global FormTrump.
 * Each test, and each data row, gets its own window and deck, with the faces sorted and the random
 * generator's state at 0. The exchange and shuffle tests also check that CardIndex still leads
 * from a suit and rank back to the slot showing that face.
 */
#include "Card.h"
#include "FormTrump.h"
#include "Random.h"
#include "Trump.h"

#include <QtTest>
#include <memory>

namespace {
// The sheet's cell of a face, as the sprite must show it.
QImage SheetCell(int suit, int rank)
{
    // Ranks count from 1 and run across the sheet, suits count from 0 and run down it: the king of
    // spades (3, 13) starts at x = 12 * 72 = 864, y = 3 * 96 = 288.
    return FormTrump->ImageTrump->Canvas().Image().copy((rank - 1) * CardWidth, suit * CardHeight, CardWidth,
                                                        CardHeight);
}

// The image is taken by value and QImage copies on write, so the caller's picture stays as it was.
QImage Inverted(QImage image)
{
    image.invertPixels();
    return image;
}

QImage Picture(TCard* card)
{
    return card->Canvas().Image();
}

struct FaceName {
    int suit, rank;
};
} // namespace

class TestCards : public QObject {
    Q_OBJECT
    std::unique_ptr<TFormTrump> trump;
    std::unique_ptr<TForm> window;
    std::unique_ptr<TTrump> deck;

private slots:
    void initTestCase()
    {
        trump = std::make_unique<TFormTrump>();
        // SheetCell() reaches the sheet through the global, so it must point to this very form
        // before any picture is compared.
        QCOMPARE(FormTrump, trump.get());
    }

    void init()
    {
        window = std::make_unique<TForm>("game", 840, 727, clTeal, TFontSpec{"Sans", 12, false});
        deck = std::make_unique<TTrump>();
        deck->CreateCards(window.get());
        // Set after the deck is made, so that a shuffle in a test starts from state 0 whatever the
        // tests before it drew.
        RandSeed = 0;
    }

    void cleanup()
    {
        // The deck goes before the window: its Cards point to sprites that are children of the
        // window's layer and are deleted with it.
        deck.reset();
        window.reset();
    }

    void sheetIsLoadedWithFacesInTheirCells()
    {
        const TCanvas& sheet = FormTrump->ImageTrump->Canvas();
        // 13 ranks of 72 pixels make 936, five rows of 96 make 480; the faces fill rows 0 to 3.
        QCOMPARE(sheet.ClipRect(), Rect(0, 0, 936, 480));
        // Every face has its black frame: the sheet is the real one, not a blank.
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                QCOMPARE(sheet.Pixel((rank - 1) * 72, suit * 96 + 40), clBlack);
                // The frame stops short of the cell's last column, so a sheet of one colour fails
                // one of the two checks.
                QCOMPARE(sheet.Pixel((rank - 1) * 72 + 71, suit * 96 + 40), clWhite);
            }
    }

    void newSpriteIsVisibleBlankAtTheOrigin()
    {
        TCard card(window->Layer());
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
        // Slot n holds suit n div 13 and rank n mod 13 + 1, and lies 12 pixels right and 8 down
        // for each slot before it: slot 25 is the king of diamonds at 25 * 12 = 300, 25 * 8 = 200.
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
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= 13; ++r)
                QCOMPARE(int(deck->CardIndex[s][r]), 13 * s + r - 1);
        // Qt stacks sibling widgets in the order of this list, the last on top.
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
        // The corners are written out in pixels, which keeps this test independent of the formula
        // in SheetCell().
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
        // Slot 0 already shows the ace of clubs, so it is the other three rows that prove
        // PaintFace() replaces a picture.
        TCard* card = deck->Cards[0];
        card->Suit = suit;
        card->Rank = rank;
        card->PaintFace();
        const QImage sheet = FormTrump->ImageTrump->Canvas().Image();
        QCOMPARE(Picture(card), sheet.copy(cell.x(), cell.y(), CardWidth, CardHeight));
        QVERIFY(card->FacePainted);
    }

    void highlightIsAnExactInversionKeptInStep()
    {
        TCard* card = deck->Cards[7];
        const QImage plain = Picture(card);
        card->Select();
        QVERIFY(card->Selected);
        QCOMPARE(Picture(card), Inverted(plain));
        // Selecting twice must not invert twice, as a second inversion would bring back the plain
        // picture while Selected stays true.
        card->Select();
        QCOMPARE(Picture(card), Inverted(plain));
        card->Deselect();
        QVERIFY(!card->Selected);
        QCOMPARE(Picture(card), plain);
        card->Deselect();
        QCOMPARE(Picture(card), plain);

        // Invert() changes the picture without touching Selected, and a second call undoes the
        // first.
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
        // This comes out plain only if the repaint kept picture and Selected in step; the old face
        // must not return.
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
        QTest::newRow("QWidget::setHidden") << "setHidden";
    }
    void hideAllHidesACardShownAnyWay()
    {
        QFETCH(QString, how);
        deck->HideAll();
        TCard* card = deck->Cards[17];
        // The last two ways are QWidget's own functions. A deck that noted shown cards only in
        // Show() or SetVisible() would miss them and leave slot 17 visible.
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

    void exchangeSwapsFacesAndIndex()
    {
        deck->Cards[40]->Select();
        const QPoint pos5 = deck->Cards[5]->pos();
        // Slot 5 holds the six of clubs and slot 40 the two of spades. Only the faces and their
        // index entries change places; position, Tag and highlight belong to the slot, so slot 40
        // shows its new face inverted.
        deck->ExchangeCards(5, 40);
        QCOMPARE(int(deck->Cards[5]->Suit), 3);
        QCOMPARE(int(deck->Cards[5]->Rank), 2);
        QCOMPARE(int(deck->Cards[40]->Suit), 0);
        QCOMPARE(int(deck->Cards[40]->Rank), 6);
        QCOMPARE(int(deck->CardIndex[3][2]), 5);
        QCOMPARE(int(deck->CardIndex[0][6]), 40);
        QCOMPARE(deck->Cards[5]->pos(), pos5);
        QCOMPARE(deck->Cards[5]->Tag, 5);
        QVERIFY(deck->Cards[40]->Selected);
        QCOMPARE(Picture(deck->Cards[40]), Inverted(SheetCell(0, 6)));

        // The same exchange again must restore the sorted deck completely.
        deck->ExchangeCards(5, 40);
        for (int i = 0; i < 52; ++i) {
            QCOMPARE(int(deck->Cards[i]->Suit), i / 13);
            QCOMPARE(int(deck->Cards[i]->Rank), i % 13 + 1);
            QCOMPARE(int(deck->CardIndex[i / 13][i % 13 + 1]), i);
        }

        // Exchanging a slot with itself must lose neither the face nor its index entry.
        deck->ExchangeCards(9, 9);
        QCOMPARE(int(deck->Cards[9]->Rank), 10);
        QCOMPARE(int(deck->CardIndex[0][10]), 9);
        QCOMPARE(Picture(deck->Cards[9]), SheetCell(0, 10));
    }

    void shuffleFromStateZero()
    {
        // The draws the shuffle makes: Random(52) for slot 51, Random(51) for slot 50, ...
        std::uint32_t seed = 0;
        std::swap(seed, RandSeed);
        const std::uint32_t firstDraws[] = {0, 1, 43, 9, 13, 31};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(Random(52 - k), firstDraws[k]);
        // The six draws above moved the generator on, and the faces expected below hold only for a
        // shuffle started from state 0.
        RandSeed = 0;

        deck->Shuffle();
        // The first draw, 0, swaps slot 0's ace of clubs into slot 51. Later draws are all below
        // 51, so it stays there.
        const struct {
            int slot;
            FaceName face;
        } expected[] = {{0, {3, 8}}, {1, {2, 4}}, {2, {2, 12}}, {3, {3, 10}}, {51, {0, 1}}};
        for (const auto& e : expected) {
            QCOMPARE(int(deck->Cards[e.slot]->Suit), e.face.suit);
            QCOMPARE(int(deck->Cards[e.slot]->Rank), e.face.rank);
            QCOMPARE(Picture(deck->Cards[e.slot]), SheetCell(e.face.suit, e.face.rank));
        }
        // A complete deck, the index in step with the faces, exactly 51 draws made.
        bool seen[4][14] = {};
        // 52 slots without a repeated face can only be the full deck.
        for (int i = 0; i < 52; ++i) {
            const TCard* c = deck->Cards[i];
            QVERIFY(!seen[c->Suit][c->Rank]);
            seen[c->Suit][c->Rank] = true;
            QCOMPARE(int(deck->CardIndex[c->Suit][c->Rank]), i);
        }
        std::uint32_t replay = 0;
        // After the swap replay holds the state the shuffle left and the generator is back at 0.
        // The loop then draws with bounds 52 down to 2, 51 draws, and must end in that same state.
        std::swap(replay, RandSeed);
        for (int n = 51; n >= 1; --n)
            Random(n + 1);
        QCOMPARE(RandSeed, replay);
    }

    void secondCreateCardsRestoresTheSortedFan()
    {
        deck->Shuffle();
        deck->Cards[10]->SetPos(500, 500);
        deck->Cards[10]->Hide();
        deck->Cards[11]->Select();
        const TCard* before = deck->Cards[10];
        deck->CreateCards(window.get());
        // The second call reuses the sprites: the pointer is unchanged and the layer still has 52
        // children, not 104.
        QCOMPARE(deck->Cards[10], before);
        QCOMPARE(window->Layer()->children().size(), 52);
        QCOMPARE(deck->Cards[10]->pos(), QPoint(120, 80));
        QVERIFY(!deck->Cards[10]->Visible()); // visibility is kept
        QVERIFY(deck->Cards[11]->Selected);
        QCOMPARE(Picture(deck->Cards[11]), Inverted(SheetCell(0, 12)));
        QCOMPARE(Picture(deck->Cards[12]), SheetCell(0, 13));
    }

    void mouseEventsReachTheGivenHandlers()
    {
        std::vector<int> downs, ups, moves;
        deck->SetMouseEvents([&](TGraphicControl* s, TMouseButton, TShiftState, int, int) { downs.push_back(s->Tag); },
                             [&](TGraphicControl* s, TMouseButton, TShiftState, int, int) { ups.push_back(s->Tag); },
                             [&](TGraphicControl* s, TShiftState, int, int) { moves.push_back(s->Tag); });
        QTest::mousePress(deck->Cards[17], Qt::RightButton, {}, QPoint(3, 3));
        QTest::mouseRelease(deck->Cards[17], Qt::RightButton, {}, QPoint(3, 3));
        // A move has no button of its own, so the left button appears only among those held down.
        // The event goes straight to slot 30's sprite, whatever lies above it.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(deck->Cards[30], &move);
        QCOMPARE(downs, std::vector<int>{17});
        QCOMPARE(ups, std::vector<int>{17});
        QCOMPARE(moves, std::vector<int>{30});
    }
};

QTEST_MAIN(TestCards)
#include "test_cards.moc"
