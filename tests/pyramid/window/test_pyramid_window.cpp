// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardBrute.h"
#include "FormPyramid.h"
#include "FormTrump.h"
#include "MessageBox.h"
#include "PaintLog.h"
#include "PyramidGame.h"
#include "Random.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QTextBlock>
#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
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

// How the rules box's focus goes away in the focus table.
enum FocusAway { TabKey, BacktabKey, ClickReplay, OtherWindow, MessageBoxOver, MenuKey };

// Records the reason of every focus-out that the watched widget gets.
struct FocusOutReasons : QObject {
    std::vector<Qt::FocusReason> Reasons;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            Reasons.push_back(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
};
} // namespace

class TestPyramidWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TFormTrump> trump;
    std::unique_ptr<TFormPyramid> form;
    std::vector<std::string> messages;
    std::function<void()> duringMessage;
    std::int64_t steadyMs = 0;

    TCard* Sprite(int slot) const { return form->Deck()->Cards[slot]; }
    const PyramidGame& Game() const { return form->Game(); }

    // A press as a player makes it: through the window, at the card's middle.
    void Press(int slot, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint centre = Sprite(slot)->geometry().center();
        QTest::mouseClick(form->windowHandle(), button, {}, centre);
    }
    void Tick() { form->Timer->Tick(); }

private slots:
    void initTestCase()
    {
        TTimer::SetManualTicks(true);
        QApplication::setQuitOnLastWindowClosed(false); // as the program runs: only the main window's close quits
        SetMessageHook([this](const std::string& text) {
            messages.push_back(text);
            if (duringMessage)
                duringMessage();
        });
    }

    void init()
    {
        RandSeed = 0;
        messages.clear();
        duringMessage = nullptr;
        trump = std::make_unique<TFormTrump>();
        form = std::make_unique<TFormPyramid>(*trump);
        form->MakeMainForm();
        form->SteadyNowMs = [this] { return steadyMs; };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        trump.reset();
    }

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

    void rulesBoxHidesAndToggles()
    {
        QTextEdit* memo = form->MemoRule;
        // The rules button takes the focus (the box hides), then toggles it back.
        QTest::mouseClick(form->ButtonRule, Qt::LeftButton);
        QVERIFY(memo->isVisible());
        QTest::mouseClick(form->ButtonRule, Qt::LeftButton);
        QVERIFY(!memo->isVisible());
        QTest::mouseClick(form->ButtonRule, Qt::LeftButton);
        QVERIFY(memo->isVisible());
        // A click on the box hides it.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!memo->isVisible());
        // Losing the focus to the Tab key hides it too.
        QTest::mouseClick(form->ButtonRule, Qt::LeftButton);
        memo->setFocus();
        QVERIFY(memo->isVisible());
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->isVisible());
    }

    void newGameWhileRulesBoxHasFocusHidesItAndStarts()
    {
        Tick();
        QTest::mouseClick(form->ButtonBegin, Qt::LeftButton);
        QVERIFY(!form->MemoRule->isVisible());
        QVERIFY(Game().GameRunning);
    }

    // The box goes once the player moves on to another control of the
    // window; focus that leaves the whole window and comes back (another
    // window activated, a message box, the box's own edit menu) leaves it
    // in place. The reason column is what Qt reports with the focus-out.
    void rulesBoxOnFocusLoss_data()
    {
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("visible");
        // clang-format off
        QTest::newRow("Tab to the new-game button") << int(TabKey) << int(Qt::TabFocusReason) << false;
        QTest::newRow("Shift+Tab to the rules button") << int(BacktabKey) << int(Qt::BacktabFocusReason) << false;
        QTest::newRow("click on the replay button") << int(ClickReplay) << int(Qt::MouseFocusReason) << false;
        QTest::newRow("another window activated") << int(OtherWindow) << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("a message box over the window") << int(MessageBoxOver) << int(Qt::ActiveWindowFocusReason)
                                                       << true;
        QTest::newRow("edit menu from the Menu key") << int(MenuKey) << int(Qt::PopupFocusReason) << true;
        // clang-format on
    }
    void rulesBoxOnFocusLoss()
    {
        QFETCH(int, away);
        QFETCH(int, reason);
        QFETCH(bool, visible);
        QTextEdit* memo = form->MemoRule;
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), memo);
        FocusOutReasons seen;
        memo->installEventFilter(&seen);

        QWidget other;
        QMessageBox box(QMessageBox::NoIcon, "box", "text", QMessageBox::Ok);
        switch (away) {
        case TabKey:
            QTest::keyClick(memo, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->ButtonBegin);
            break;
        case BacktabKey:
            QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), form->ButtonRule);
            break;
        case ClickReplay:
            QTest::mouseClick(form->ButtonRevenge, Qt::LeftButton);
            break;
        case OtherWindow:
            other.setGeometry(0, 0, 100, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            break;
        case MessageBoxOver:
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            break;
        case MenuKey: {
            // What the window system makes of the Menu key.
            const QPoint at = memo->rect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, memo->mapToGlobal(at));
            QApplication::sendEvent(memo, &menuKey);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            break;
        }
        }
        QVERIFY(!seen.Reasons.empty());
        QCOMPARE(int(seen.Reasons.front()), reason);
        QCOMPARE(memo->isVisible(), visible);

        // Coming back to the window brings back nothing that was gone, and
        // the box that stayed holds the focus again.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        box.hide();
        other.hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(memo->isVisible(), visible);
        if (visible)
            QCOMPARE(QApplication::focusWidget(), memo);
    }

    // A click on the box, a left press and a release inside it, hides it.
    // Pressing on it and letting go elsewhere (dragging off, a change of
    // mind) leaves it in place with the focus, as does any other button
    // (the right one opens the usual edit menu of a text box). Once it is
    // gone the window keeps the keyboard: no button takes it, so a stray
    // Space neither deals nor abandons a game.
    void rulesBoxOnClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("pressAt"); // in the window
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<bool>("inGame"); // the box shown again by its button during a game
        QTest::addColumn<bool>("visible");
        const QPoint box(422, 338);     // the middle of the box (172, 188, 505 x 321)
        const QPoint boxEdge(676, 508); // its bottom right pixel, on the frame
        const QPoint table(60, 60);
        const QPoint newGame(240, 703); // the new-game button's middle: (176, 680 + 8), 128 x 30
        // clang-format off
        QTest::newRow("left click")                               << Qt::LeftButton    << box     << box     << false << false;
        QTest::newRow("left click during a game")                 << Qt::LeftButton    << box     << box     << true  << false;
        QTest::newRow("left press, released on the box's corner") << Qt::LeftButton    << box     << boxEdge << false << false;
        QTest::newRow("left press dragged off onto the table")    << Qt::LeftButton    << box     << table   << false << true;
        QTest::newRow("left press dragged off onto new game")     << Qt::LeftButton    << box     << newGame << false << true;
        QTest::newRow("left press dragged off during a game")     << Qt::LeftButton    << box     << table   << true  << true;
        QTest::newRow("left press on the table, released on it")  << Qt::LeftButton    << table   << box     << false << true;
        QTest::newRow("right")                                    << Qt::RightButton   << box     << box     << false << true;
        QTest::newRow("middle")                                   << Qt::MiddleButton  << box     << box     << false << true;
        QTest::newRow("back (X1)")                                << Qt::BackButton    << box     << box     << false << true;
        QTest::newRow("forward (X2)")                             << Qt::ForwardButton << box     << box     << false << true;
        // clang-format on
    }
    void rulesBoxOnClick()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, inGame);
        QFETCH(bool, visible);
        QTextEdit* memo = form->MemoRule;
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (inGame) {
            Tick();
            QTest::mouseClick(form->ButtonBegin, Qt::LeftButton); // the box hides: the button takes the focus
            QTest::mouseClick(form->ButtonRule, Qt::LeftButton);  // and shows again; the rules button has the focus
            QVERIFY(Game().GameRunning);
            QVERIFY(memo->isVisible());
        }
        BoardTable board;
        std::memcpy(board, Game().Board, sizeof board);
        const std::uint32_t seed = RandSeed;

        QWindow* window = form->windowHandle();
        QTest::mousePress(window, button, {}, pressAt);
        if (releaseAt != pressAt)
            QTest::mouseMove(window, releaseAt);
        QTest::mouseRelease(window, button, {}, releaseAt);
        QCOMPARE(memo->isVisible(), visible);
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr, button == Qt::RightButton);
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        QCOMPARE(memo->isVisible(), visible);

        // Space goes to whatever holds the focus: a game button would deal.
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(RandSeed, seed);
        QCOMPARE(Game().GameRunning, inGame);
        QCOMPARE(std::memcmp(board, Game().Board, sizeof board), 0);
        QCOMPARE(memo->isVisible(), visible);
        QCOMPARE(QApplication::focusWidget(), visible ? static_cast<QWidget*>(memo) : form.get());
    }

    // The box opens with nothing to undo: Undo in its edit menu would
    // otherwise take back the set-up (its fixed line spacing or its text).
    void rulesBoxOpensWithNothingToUndo()
    {
        QTextEdit* memo = form->MemoRule;
        const QString text = memo->toPlainText();
        QVERIFY(!memo->document()->isUndoAvailable());
        for (int i = 0; i < 20; ++i) // as many Ctrl+Z as the set-up ever had steps
            memo->undo();
        QCOMPARE(memo->toPlainText(), text);
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
            QCOMPARE(block.blockFormat().lineHeight(), 21.0);
        }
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
        int picked = -1;
        for (int c = 1; c <= 7 && picked < 0; ++c)
            if (Game().Board[7][c] % 13 + 1 != 13)
                picked = Game().Board[7][c];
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
        int picked = -1;
        for (int c = 1; c <= 7 && picked < 0; ++c)
            if (Game().Board[7][c] % 13 + 1 != 13)
                picked = Game().Board[7][c];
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
#include "test_pyramid_window.moc"
