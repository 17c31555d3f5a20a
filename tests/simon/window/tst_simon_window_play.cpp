// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegalMoves.h"
#include "SimonWindowFixture.h"
#include "WinningLine.h"

#include <QTimer>
#include <algorithm>
#include <random>

// Games on the real window, offscreen: drags through the window system, the
// falls running the event loop, and random input, also while a suit falls.

using namespace simon;

namespace {

// What the box says to a winner, written out: three carriage returns, three
// ideographic spaces each side of the word, three carriage returns. The hook
// gets the text as the game gives it; the box shows each carriage return as a
// line break.
const std::string WinText = "\r\r\r\u3000\u3000\u3000おめでとう\u3000\u3000\u3000\r\r\r";

// Records the order in which card sprites are hidden.
class HideRecorder : public QObject {
public:
    std::vector<TCard*> hidden;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden.push_back(static_cast<TCard*>(watched));
        return false;
    }
};

} // namespace

class TestFormSimonPlay : public QObject {
    Q_OBJECT
    SimonWindowFixture f;
    std::mt19937 rng;
    std::string broken; // the first thing found wrong inside the event loop
    int fallInputs = 0;

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    Qt::MouseButton AnyButton()
    {
        const Qt::MouseButton buttons[] = {Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton, Qt::LeftButton,
                                           Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
        return buttons[Roll(8)];
    }

    // Anywhere on the window's client area, the panel included.
    QPoint AnyPoint() { return QPoint(Roll(f.form->ClientWidth()), Roll(f.form->ClientHeight())); }
    QPoint Within(QPoint p)
    {
        return QPoint(std::clamp(p.x(), 0, f.form->ClientWidth() - 1),
                      std::clamp(p.y(), 0, f.form->ClientHeight() - 1));
    }

    // A press on whatever control lies at a client point, a move of the
    // pointer by delta and the release, all going to that control as the
    // pointer capture would have it.
    void DragAt(QPoint p, Qt::MouseButton button, QPoint delta)
    {
        QWidget* target = f.form->childAt(p);
        if (!target)
            target = f.form.get();
        const QPoint local = target->mapFrom(f.form.get(), p);
        QTest::mousePress(target, button, {}, local);
        if (!delta.isNull())
            QTest::mouseMove(target, local + delta);
        QTest::mouseRelease(target, button, {}, local + delta);
    }

    // Runs inside every pass of the event loop while a suit falls: a click on
    // a card, the table or a game button must change nothing at all. Once
    // one did, input stops, so that the fall (whatever it became) ends and
    // the test fails at once instead of feeding a broken table for minutes.
    void DuringFall()
    {
        if (!broken.empty() || !f.form->Game().Falling() || Roll(4) != 0)
            return;
        const TableauSnapshot before(f.form->Game());
        const std::uint32_t seed = RandSeed;
        const std::size_t boxes = f.messages.size();
        QPushButton* gameButtons[] = {f.form->ButtonStart, f.form->ButtonNew, f.form->ButtonGiveUp};
        if (Roll(3) == 0)
            QTest::mouseClick(gameButtons[Roll(3)], Qt::LeftButton);
        else if (Roll(2) == 0)
            DragAt(QPoint(Roll(f.form->ImageTable->Width()), Roll(f.form->ImageTable->Height())), AnyButton(),
                   QPoint());
        else // a drag of a card onto another column
            DragAt(QPoint(ColumnLeft(1 + Roll(ColumnCount)) + 10, BaseTop + 5 + Roll(300)), Qt::LeftButton,
                   QPoint(ColumnPitch * (Roll(19) - 9), Roll(200) - 100));
        ++fallInputs;
        if (broken.empty()
            && (!(TableauSnapshot(f.form->Game()) == before) || RandSeed != seed || f.messages.size() != boxes))
            broken = "input during a fall changed the game";
    }

    // A legal drag picked at random, made through the window system with the
    // card gripped anywhere and released anywhere in the target's strip;
    // false when no run can go anywhere.
    bool LegalDrag()
    {
        const SimonGame& g = f.form->Game();
        const std::vector<LegalMove> moves = LegalMoves(g, f.Faces());
        if (moves.empty())
            return false;
        const LegalMove& m = moves[Roll(int(moves.size()))];
        const int column = m.From, depth = m.Depth, target = m.To;
        TCard* card = f.Card(column, depth);
        // Only the last card shows whole; the others show their top strip.
        const QPoint grip(Roll(CardWidth), Roll(depth == g.ColumnLength[column] ? CardHeight : DepthStep));
        const QPoint from = QPoint(card->Left(), card->Top()) + grip;
        const QPoint to = Within(QPoint(ColumnLeft(target) - ColumnInset + Roll(ColumnPitch), 100 + Roll(400)) + grip);
        QWindow* window = f.form->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, AnyPoint());
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        return true;
    }

    std::string Check()
    {
        if (!broken.empty())
            return broken;
        std::string wrong = CheckTableau(f.form->Game(), f.Faces());
        if (wrong.empty())
            wrong =
                CheckHighlight(f.form->Game(), [this](std::uint8_t s) { return f.form->Deck()->Cards[s]->Selected; });
        return wrong;
    }

private slots:
    void initTestCase() { f.InitOnce(); }
    void init()
    {
        f.NewForm();
        f.form->TimerStart->Tick();
        f.ShowForm();
        broken.clear();
        fallInputs = 0;
    }
    void cleanupTestCase() { f.form.reset(); }

    // Only the left button drags: a press and release of any other button on
    // a card moves nothing (the deal in creation order: column 8 ends with
    // the spades Jack, column 9 with the spades Queen).
    void onlyTheLeftButtonDrags_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("drags");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
        QTest::newRow("back (X1)") << Qt::BackButton << false;
        QTest::newRow("forward (X2)") << Qt::ForwardButton << false;
        QTest::newRow("extra button 3") << Qt::ExtraButton3 << false;
    }
    void onlyTheLeftButtonDrags()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, drags);
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        TCard* jack = f.Card(8, 8);
        const QPoint grip(20, 10);
        const QPoint from = QPoint(ColumnLeft(8), DepthTop(8)) + grip;
        const QPoint to = QPoint(ColumnLeft(9), DepthTop(9)) + grip;
        QWindow* window = f.form->windowHandle();
        QTest::mousePress(window, button, {}, from);
        QTest::mouseMove(window, to);
        QCOMPARE(jack->Left(), drags ? ColumnLeft(9) : ColumnLeft(8));
        QTest::mouseRelease(window, button, {}, to);
        QCOMPARE(f.Column(9), std::string(drags ? "C9 D5 DK H7 HK S5 S9 SQ SJ" : "C9 D5 DK H7 HK S5 S9 SQ"));
        QCOMPARE(int(f.form->Game().ColumnLength[8]), drags ? 7 : 8);
        QVERIFY(!f.form->Game().Dragging);
        QVERIFY(!jack->Selected);
    }

    // Another button pressed and released halfway through a left drag, over
    // another column, neither drops the run there nor ends the drag: the
    // left release does.
    void anotherButtonDuringALeftDrag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
        QTest::newRow("back (X1)") << Qt::BackButton;
        QTest::newRow("forward (X2)") << Qt::ForwardButton;
        QTest::newRow("extra button 3") << Qt::ExtraButton3;
    }
    void anotherButtonDuringALeftDrag()
    {
        QFETCH(Qt::MouseButton, button);
        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        TCard* jack = f.Card(8, 8);
        const QPoint grip(20, 10);
        const QPoint from = QPoint(ColumnLeft(8), DepthTop(8)) + grip;
        const QPoint halfway = QPoint(ColumnLeft(2), DepthTop(4)) + grip;
        const QPoint to = QPoint(ColumnLeft(9), DepthTop(9)) + grip;
        QWindow* window = f.form->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, halfway);
        QTest::mousePress(window, button, {}, halfway);
        QTest::mouseRelease(window, button, {}, halfway);
        QVERIFY(f.form->Game().Dragging);
        QVERIFY(jack->Selected);
        QTest::mouseMove(window, to);
        QCOMPARE(jack->Left(), ColumnLeft(9));
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        QCOMPARE(f.Column(9), std::string("C9 D5 DK H7 HK S5 S9 SQ SJ"));
        QCOMPARE(int(f.form->Game().ColumnLength[8]), 7);
        QVERIFY(!f.form->Game().Dragging);
    }

    void scriptedGame_data()
    {
        QTest::addColumn<bool>("inputDuringFalls");
        QTest::newRow("undisturbed") << false;
        QTest::newRow("input thrown at every fall") << true;
    }
    void scriptedGame()
    {
        QFETCH(bool, inputDuringFalls);
        rng.seed(17);
        QTimer injector;
        injector.setInterval(0);
        connect(&injector, &QTimer::timeout, this, [this] { DuringFall(); });
        if (inputDuringFalls)
            injector.start();
        HideRecorder recorder;
        for (TCard* card : f.form->Deck()->Cards)
            card->installEventFilter(&recorder);

        QTest::mouseClick(f.form->ButtonStart, Qt::LeftButton);
        int falls = 0;
        for (const ScriptedMove& m : WinningLine) {
            const int suitsBefore = f.form->Game().SuitsLeft;
            const int fromLength = f.form->Game().ColumnLength[m.From];
            QVERIFY(fromLength >= m.Depth);
            recorder.hidden.clear();
            f.Drag(m.From, m.Depth, m.To);
            QVERIFY2(f.form->Game().ColumnLength[m.From] == m.Depth - 1, "the run left its column");
            QVERIFY(!f.form->Game().Dragging);
            QCOMPARE(Check(), std::string());
            if (f.form->Game().SuitsLeft == suitsBefore) {
                QVERIFY(recorder.hidden.empty());
                continue;
            }
            // One suit fell, Ace first and King last, each to the bottom of the table.
            ++falls;
            QCOMPARE(f.form->Game().SuitsLeft, suitsBefore - 1);
            QCOMPARE(recorder.hidden.size(), std::size_t(13));
            for (int i = 0; i < 13; ++i) {
                TCard* card = recorder.hidden[i];
                QCOMPARE(int(card->Rank), i + 1);
                QCOMPARE(card->Suit, recorder.hidden[0]->Suit);
                QCOMPARE(card->Top() + card->Height(), f.form->ImageTable->Height());
                QVERIFY(!card->Selected);
            }
        }
        QCOMPARE(falls, 4);
        QCOMPARE(f.messages, std::vector<std::string>{WinText});
        QVERIFY(f.form->TimerStart->Enabled());
        for (TCard* card : f.form->Deck()->Cards)
            QVERIFY(!card->Visible());
        if (inputDuringFalls)
            QVERIFY(fallInputs > 1000);
    }

    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("shuffled");
        QTest::newRow("creation order, seed 1") << 1u << false;
        QTest::newRow("creation order, seed 2") << 2u << false;
        QTest::newRow("shuffled, seed 3") << 3u << true;
    }
    void randomInput()
    {
        // Press, drag and release with any button anywhere on the window,
        // the panel's buttons included; now and then a tick.
        QFETCH(unsigned, seed);
        QFETCH(bool, shuffled);
        rng.seed(seed);
        QTimer injector;
        injector.setInterval(0);
        connect(&injector, &QTimer::timeout, this, [this] { DuringFall(); });
        injector.start();
        QTest::mouseClick(shuffled ? f.form->ButtonNew : f.form->ButtonStart, Qt::LeftButton);
        QWindow* window = f.form->windowHandle();
        int moves = 0; // events after which the columns differ: the input does reach the game
        for (int event = 0; event < 1500; ++event) {
            const TableauSnapshot before(f.form->Game());
            const QPoint at = AnyPoint();
            switch (Roll(6)) {
            case 0:
            case 1: {
                const Qt::MouseButton button = AnyButton();
                QTest::mousePress(window, button, {}, at);
                for (int steps = Roll(4); steps > 0; --steps) {
                    QTest::mouseMove(window, AnyPoint());
                    QCOMPARE(Check(), std::string());
                }
                QTest::mouseRelease(window, button, {}, AnyPoint());
                break;
            }
            case 2:
                QTest::mouseMove(window, at);
                break;
            case 3:
                // Between games the ticks run and the player deals again.
                if (f.form->TimerStart->Enabled() && Roll(3) != 0)
                    f.form->TimerStart->Tick();
                else if (f.form->TimerStart->Enabled() || !LegalDrag())
                    QTest::mouseClick(Roll(2) ? f.form->ButtonNew : f.form->ButtonStart, Qt::LeftButton);
                break;
            default: {
                // Aim at the cards and the bases.
                const int column = 1 + Roll(ColumnCount);
                const QPoint card(ColumnLeft(column) + Roll(CardWidth), BaseTop + Roll(400));
                const Qt::MouseButton button = AnyButton();
                QTest::mousePress(window, button, {}, card);
                QTest::mouseMove(window, Within(card + QPoint(Roll(400) - 200, Roll(200) - 100)));
                QTest::mouseRelease(window, button, {}, Within(card + QPoint(Roll(400) - 200, Roll(200) - 100)));
                break;
            }
            }
            QVERIFY2(Check().empty(), (std::to_string(event) + ": " + Check()).c_str());
            if (f.form->isHidden()) // the close button was hit
                f.ShowForm();
            moves += !(TableauSnapshot(f.form->Game()) == before);
        }
        QVERIFY(moves > 20);
    }
};

QTEST_MAIN(TestFormSimonPlay)
#include "tst_simon_window_play.moc"
