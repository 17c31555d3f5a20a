// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pyramid window played from the keyboard and seen by a screen reader:
// F6 between the bar and the table, the cursor and its frame, Space and Enter
// pressing as a click does, and the accessible cards (names, places, states,
// events, the press action).
#include "BoardBrute.h"
#include "PyramidWindowFixture.h"
#include "Zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <memory>

using namespace pyramid;

namespace {

// What a screen reader would be sent, in order.
struct SentEvent {
    QObject* Object = nullptr;
    QAccessible::Event Type = QAccessible::InvalidEvent;
    QAccessible::State Changed;
};
std::vector<SentEvent> sent;

void RecordEvent(QAccessibleEvent& event)
{
    SentEvent e{event.object(), event.type(), {}};
    if (event.type() == QAccessible::StateChanged)
        e.Changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    sent.push_back(e);
}

// A line of removals from this board into a dead end with cards left: the
// removals are tried in order, and a line that wins is backed out of.
bool LineToDeadEnd(BoardTable& board, const Cell (&place)[CardCount], std::vector<fixture::Removal>& line)
{
    const std::vector<fixture::Removal> removals = fixture::Removals(board);
    if (removals.empty())
        return fixture::CardsOnBoard(board) > 0;
    for (const fixture::Removal& removal : removals) {
        line.push_back(removal);
        for (std::uint8_t slot : {removal.First, removal.Second})
            if (slot != EMPTY)
                board[place[slot].Row][place[slot].Col] = EMPTY;
        if (LineToDeadEnd(board, place, line))
            return true;
        for (std::uint8_t slot : {removal.First, removal.Second})
            if (slot != EMPTY)
                board[place[slot].Row][place[slot].Col] = slot;
        line.pop_back();
    }
    return false;
}

} // namespace

class TestPyramidTableKeys : public QObject, PyramidWindowFixture {
    Q_OBJECT

    QWidget* Table() const { return form->Layer(); }
    // From the apex of a full deal: down to the row, then right along it.
    void KeysTo(int row, int col)
    {
        for (int r = 1; r < row; ++r)
            Key(Qt::Key_Down);
        for (int c = 1; c < col; ++c)
            Key(Qt::Key_Right);
    }
    // The cursor walked by the arrows onto the card at this cell: rows first,
    // then along the row. A row that holds the card is never passed over.
    void CursorTo(Cell cell)
    {
        for (int keys = 0; keys < 64 && form->Keys()->Cursor().At() != cell; ++keys) {
            const Cell at = form->Keys()->Cursor().At();
            Key(at.Row < cell.Row       ? Qt::Key_Down
                    : at.Row > cell.Row ? Qt::Key_Up
                    : at.Col < cell.Col ? Qt::Key_Right
                                        : Qt::Key_Left);
        }
        QCOMPARE(form->Keys()->Cursor().At(), cell);
    }
    void PressByKeys(std::uint8_t slot)
    {
        CursorTo(Game().CardPlace[slot]);
        Key(Qt::Key_Space);
    }
    QWidget* Named(const QString& name) const
    {
        for (QWidget* w : {static_cast<QWidget*>(form->MemoRule), static_cast<QWidget*>(form->ButtonBegin),
                           static_cast<QWidget*>(form->ButtonRevenge), static_cast<QWidget*>(form->ButtonClose),
                           static_cast<QWidget*>(form->ButtonRule)})
            if (w->objectName() == name)
                return w;
        return nullptr;
    }

private slots:
    void initTestCase() { InitOnce(); }

    void init()
    {
        Open();
        form->MemoRule->setObjectName("rules box");
        form->ButtonBegin->setObjectName("new game");
        form->ButtonRevenge->setObjectName("replay");
        form->ButtonClose->setObjectName("close");
        form->ButtonRule->setObjectName("rules");
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Tick(); // the deck and the first deal
    }

    void cleanup()
    {
        form->Accessibility().SendEventsTo(nullptr);
        Close();
    }

    // F6 takes the focus from wherever it is in the bar to the table; F6,
    // Tab, Shift+Tab or Escape take it back where it came from. The rules
    // box hides as it loses the focus, so from it the way back is the
    // new-game button.
    void f6BetweenBarAndTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("back");
        const int none = Qt::NoModifier;
        QTest::newRow("rules box, F6") << "rules box" << int(Qt::Key_F6) << none << "new game";
        QTest::newRow("new game, Escape") << "new game" << int(Qt::Key_Escape) << none << "new game";
        QTest::newRow("replay, Tab") << "replay" << int(Qt::Key_Tab) << none << "replay";
        QTest::newRow("close, Shift+Tab") << "close" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "close";
        QTest::newRow("rules, F6") << "rules" << int(Qt::Key_F6) << none << "rules";
        QTest::newRow("replay, Ctrl+Tab") << "replay" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "replay";
    }

    void f6BetweenBarAndTable()
    {
        QFETCH(QString, from);
        QFETCH(int, leaveKey);
        QFETCH(int, modifiers);
        QFETCH(QString, back);
        Named(from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), Named(from));
        Key(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), Table());
        QVERIFY(form->Keys()->hasFocus());
        QVERIFY(!form->MemoRule->isVisible());
        Key(leaveKey, Qt::KeyboardModifiers(modifiers));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), back);
    }

    // The bar's Tab order is the one it always had, and Tab never stops on
    // the table, before or after the table has had the focus.
    void tabOrderOfTheBarStays()
    {
        const QStringList expected = {"rules box", "new game", "replay", "close", "rules"};
        for (int pass = 0; pass < 2; ++pass) {
            form->MemoRule->show();
            form->MemoRule->setFocus(Qt::TabFocusReason);
            QStringList seen = {QApplication::focusWidget()->objectName()};
            for (int i = 0; i < 4; ++i) {
                Key(Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget() != Table());
                seen << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(seen, expected);
            Key(Qt::Key_F6); // visit the table, then look again
            Key(Qt::Key_Escape);
        }
    }

    // Space and Enter press the card under the cursor as a left click does:
    // a first press picks a card that is free and no King, a second press on
    // it drops the pick.
    void spaceAndEnterPressLikeAClick_data()
    {
        QTest::addColumn<int>("pressKey");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("Space, foot of the pyramid") << int(Qt::Key_Space) << 7 << 3;
        QTest::newRow("Return, front of a column") << int(Qt::Key_Return) << 10 << 6;
        QTest::newRow("keypad Enter, front of a column") << int(Qt::Key_Enter) << 10 << 1;
    }

    void spaceAndEnterPressLikeAClick()
    {
        QFETCH(int, pressKey);
        QFETCH(int, row);
        QFETCH(int, col);
        form->ButtonBeginClick();
        const std::uint32_t seed = RandSeed;
        Key(Qt::Key_F6);
        KeysTo(row, col);
        const int slot = Game().Board[row][col];
        Key(pressKey);
        if (Sprite(slot)->Rank == 13) {
            QVERIFY(!Sprite(slot)->Visible());
            QCOMPARE(Game().Board[row][col], EMPTY);
        } else {
            QCOMPARE(Game().ClickState, ClickWaitSecond);
            QCOMPARE(int(Game().FirstCard), slot);
            QVERIFY(Sprite(slot)->Selected);
            Key(pressKey);
            QCOMPARE(Game().ClickState, ClickWaitFirst);
            QVERIFY(!Sprite(slot)->Selected);
        }
        QCOMPARE(RandSeed, seed); // a press draws nothing
        QCOMPARE(QApplication::focusWidget(), Table());
    }

    // A covered card is visited, read, and pressed in vain, as with the mouse.
    void coveredCardCanBeVisitedNotTaken()
    {
        form->ButtonBeginClick();
        Key(Qt::Key_F6);
        const int apex = Game().Board[1][1];
        QCOMPARE(form->Keys()->Frame()->geometry(), Sprite(apex)->geometry().adjusted(-4, -4, 4, 4));
        Key(Qt::Key_Space);
        QCOMPARE(Game().ClickState, ClickWaitFirst);
        QVERIFY(Sprite(apex)->Visible());
        QVERIFY(!Sprite(apex)->Selected);
    }

    // A removal by keys, then: the cursor goes to a card still on the
    // table, next to where the taken one lay, and its frame follows.
    void cursorLeavesATakenCard()
    {
        form->ButtonBeginClick();
        Key(Qt::Key_F6);
        // The first removal the deal allows, a pair or a King.
        const std::vector<fixture::Removal> removals = fixture::Removals(Game().Board);
        QVERIFY2(!removals.empty(), "the deal of state 0 has no removal");
        std::vector<Cell> take;
        for (std::uint8_t slot : {removals[0].First, removals[0].Second})
            if (slot != EMPTY)
                take.push_back(Game().CardPlace[slot]);
        for (Cell cell : take) {
            Key(Qt::Key_Escape);
            Key(Qt::Key_F6);
            while (form->Keys()->Cursor().At().Row > 1)
                Key(Qt::Key_Up); // back to the apex, which no removal here takes
            KeysTo(cell.Row, cell.Col);
            QCOMPARE(form->Keys()->Cursor().At(), cell);
            Key(Qt::Key_Space);
        }
        const Cell last = take.back();
        QCOMPARE(Game().Board[last.Row][last.Col], EMPTY);
        const Cell now = form->Keys()->Cursor().At();
        const int slot = Game().Board[now.Row][now.Col];
        QVERIFY(slot != EMPTY);
        QVERIFY(std::abs(now.Row - last.Row) <= 1);
        QCOMPARE(form->Keys()->Frame()->geometry(), Sprite(slot)->geometry().adjusted(-4, -4, 4, 4));
        QVERIFY(form->Keys()->Frame()->isVisible());
    }

    // A click on a card keeps the keyboard focus where it was: after it,
    // Space presses the button that had the focus.
    void clickLeavesTheFocusAlone()
    {
        form->ButtonBeginClick();
        form->ButtonRevenge->setFocus(Qt::TabFocusReason);
        const int card = Game().Board[7][1];
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Sprite(card)->geometry().center());
        QCOMPARE(QApplication::focusWidget(), form->ButtonRevenge);
        QVERIFY(Sprite(card)->Selected || !Sprite(card)->Visible());
        Key(Qt::Key_Space); // the replay button: the deal from the start
        QVERIFY(Sprite(card)->Visible());
        QVERIFY(!Sprite(card)->Selected);

        Key(Qt::Key_F6);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Sprite(card)->geometry().center());
        QCOMPARE(QApplication::focusWidget(), Table());
    }

    // The frame shows only while the table has the focus: before and after,
    // every pixel of the window is as it was. While it shows, its black and
    // yellow rings lie round the card on the teal table and on the card.
    void frameOnlyWhileTheTableHasTheFocus()
    {
        form->ButtonBeginClick();
        Key(Qt::Key_Tab); // from the rules box to the new-game button, as a player would
        QCOMPARE(QApplication::focusWidget(), form->ButtonBegin);
        const QImage before = form->grab().toImage();
        Key(Qt::Key_F6);
        const QImage framed = form->grab().toImage();
        // The apex: its sprite's top-left corner at (380, 24), teal around it.
        const QRgb black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0), teal = qRgb(0, 128, 128);
        QCOMPARE(before.pixel(377, 70), teal);
        QCOMPARE(framed.pixel(377, 70), black);                 // outer ring, on the table
        QCOMPARE(framed.pixel(379, 70), yellow);                // middle ring, on the table
        QCOMPARE(framed.pixel(381, 70), black);                 // inner ring, on the card
        QCOMPARE(framed.pixel(420, 22), yellow);                // above the apex
        QCOMPARE(framed.pixel(420, 50), before.pixel(420, 50)); // the face inside is untouched
        Key(Qt::Key_Escape);
        QCOMPARE(form->grab().toImage(), before);
    }

    // Between games there is no card to visit: the table takes the focus,
    // shows no frame, and the keys do nothing.
    void betweenGamesNothingToVisit()
    {
        Key(Qt::Key_Tab); // the rules box would hide as the focus leaves it
        const QImage before = form->grab(form->ImageTable->geometry()).toImage();
        const std::uint32_t seed = RandSeed;
        Key(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), Table());
        QVERIFY(!form->Keys()->Cursor().Active());
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space, Qt::Key_Return})
            Key(key);
        QVERIFY(!form->Keys()->Frame()->isVisible());
        QVERIFY(form->Accessibility().Reader().TableFocusedItself());
        QCOMPARE(RandSeed, seed);
        QCOMPARE(Game().GameRunning, false);
        QCOMPARE(form->grab(form->ImageTable->geometry()).toImage(), before); // the table, untouched
    }

    // A game ended by keys while the table has the focus, won or lost: the
    // cursor, its frame and every card's focused state go with it, and the
    // focus stays on the table itself.
    void gameEndedByKeysLeavesNoCursor_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<std::string>("message");
        QTest::newRow("won: the deal's steps in reverse") << true << std::string("\r\r\r　　　おめでとう　　　\r\r\r");
        QTest::newRow("lost: a line into a dead end") << false << std::string("\r\r\r　　　残念でした　　　\r\r\r");
    }

    void gameEndedByKeysLeavesNoCursor()
    {
        QFETCH(bool, win);
        QFETCH(std::string, message);
        form->ButtonBeginClick();
        std::vector<fixture::Removal> line;
        if (win) {
            for (int i = StepCount - 1; i >= 0; --i)
                line.push_back({Game().Steps[i].Card1, Game().Steps[i].Card2});
        } else {
            BoardTable board;
            std::memcpy(board, Game().Board, sizeof board);
            QVERIFY2(LineToDeadEnd(board, Game().CardPlace, line), "the deal of state 0 has no line into a dead end");
        }
        Key(Qt::Key_F6);
        for (const fixture::Removal& removal : line) {
            PressByKeys(removal.First);
            if (removal.Second != EMPTY)
                PressByKeys(removal.Second);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(messages, std::vector<std::string>{message});
        QCOMPARE(Game().GameRunning, false);
        QCOMPARE(QApplication::focusWidget(), Table());
        QVERIFY(!form->Keys()->Cursor().Active());
        QVERIFY(!form->Keys()->Frame()->isVisible());
        for (int s = 0; s < 52; ++s)
            QVERIFY2(!Accessible(Sprite(s))->state().focused, qPrintable(QString("card %1 is still focused").arg(s)));
        QVERIFY(Accessible(Table())->state().focused);
    }

    // Each sprite is a pressable filler named as the card is said, described by where
    // it lies and whether it can be taken; the table and the clock read as
    // what they are.
    void screenReaderNamesAndPlaces()
    {
        form->ButtonBeginClick();
        form->Timer->Tick(); // the clock's first reading
        QSet<QString> names;
        for (int s = 0; s < 52; ++s) {
            QAccessibleInterface* card = Accessible(Sprite(s));
            QCOMPARE(card->role(), QAccessible::Client); // a filler to AT-SPI: no role word spoken
            names << card->text(QAccessible::Name);
            QCOMPARE(card->rect(), QRect(Sprite(s)->mapToGlobal(QPoint(0, 0)), QSize(72, 96)));
        }
        QCOMPARE(names.size(), 52);
        // The never-shuffled deck: slot 0 the Ace of clubs, 32 the 7 of
        // hearts, 50 the Queen of spades.
        QCOMPARE(Accessible(Sprite(0))->text(QAccessible::Name), "クラブのエース");
        QCOMPARE(Accessible(Sprite(32))->text(QAccessible::Name), "ハートの7");
        QCOMPARE(Accessible(Sprite(50))->text(QAccessible::Name), "スペードのクイーン");
        QCOMPARE(Accessible(Sprite(Game().Board[1][1]))->text(QAccessible::Description),
                 "ピラミッド 1段目 左から1枚目、まだ取れません");
        QCOMPARE(Accessible(Sprite(Game().Board[6][4]))->text(QAccessible::Description),
                 "ピラミッド 6段目 左から4枚目、まだ取れません");
        QCOMPARE(Accessible(Sprite(Game().Board[9][7]))->text(QAccessible::Description),
                 "ピラミッドの下 左から7列目 上から2枚目、まだ取れません");
        QAccessibleInterface* table = Accessible(Table());
        QCOMPARE(table->text(QAccessible::Name), "テーブル");
        QCOMPARE(table->text(QAccessible::Description), "残り52枚");
        QCOMPARE(Accessible(form.get())->role(), QAccessible::Window);

        QCOMPARE(Accessible(form->PanelTime)->text(QAccessible::Name), "経過時間 0分0秒");
    }

    // Zoomed, a card's rectangle is where the view shows it and of the size
    // it shows at: its place and size in the window times the view's scale,
    // from the view's own corner on the screen.
    void screenReaderPlacesZoomedCards_data()
    {
        QTest::addColumn<int>("stepsOut");
        QTest::newRow("0.9") << 1;
        QTest::newRow("2/3") << 4;
    }
    void screenReaderPlacesZoomedCards()
    {
        QFETCH(int, stepsOut);
        form->ButtonBeginClick();
        for (int i = 0; i < stepsOut; ++i) {
            form->Zoom().ZoomOut();
            QCoreApplication::processEvents();
        }
        QWidget* view = form->Zoom().Shown();
        QVERIFY(view != form.get());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const double across = double(view->width()) / form->width();
        const double down = double(view->height()) / form->height();
        QVERIFY(across < 0.95);
        const QPoint corner = view->mapToGlobal(QPoint(0, 0));
        for (int s : {0, 17, 51}) {
            const QPoint at = Sprite(s)->mapTo(form.get(), QPoint(0, 0));
            const QRect expected(corner + QPoint(qRound(at.x() * across), qRound(at.y() * down)),
                                 QSize(qRound(72 * across), qRound(96 * down)));
            const QRect got = Accessible(Sprite(s))->rect();
            QVERIFY2(std::abs(got.left() - expected.left()) <= 1 && std::abs(got.top() - expected.top()) <= 1
                         && std::abs(got.width() - expected.width()) <= 1
                         && std::abs(got.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("card %1: %2,%3 %4 x %5, expected %6,%7 %8 x %9")
                                    .arg(s)
                                    .arg(got.left())
                                    .arg(got.top())
                                    .arg(got.width())
                                    .arg(got.height())
                                    .arg(expected.left())
                                    .arg(expected.top())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        }
    }

    // Enabled while a press can take or pick the card; checked while picked;
    // focused under the cursor of the focused table; each change is sent.
    void screenReaderStatesAndEvents()
    {
        form->Accessibility().SendEventsTo(RecordEvent);
        form->ButtonBeginClick();
        for (int s = 0; s < 52; ++s) {
            const Cell home = Game().CardPlace[s];
            const bool free = home.Row == 10 || home.Row == 7;
            QCOMPARE(!Accessible(Sprite(s))->state().disabled, free);
            QVERIFY(!Accessible(Sprite(s))->state().checked);
            QVERIFY(!Accessible(Sprite(s))->state().invisible);
        }
        // A pick: checked, and the change sent for that card.
        int picked = -1;
        for (int c = 1; c <= 8 && picked < 0; ++c)
            if (Sprite(Game().Board[10][c])->Rank != 13)
                picked = Game().Board[10][c];
        sent.clear();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Sprite(picked)->geometry().center());
        QVERIFY(Accessible(Sprite(picked))->state().checked);
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].Object, Sprite(picked));
        QCOMPARE(sent[0].Type, QAccessible::StateChanged);
        QVERIFY(sent[0].Changed.checked);

        // The cursor: the apex focused when the table takes the focus, then
        // the card below it, each with a focus event.
        sent.clear();
        Key(Qt::Key_F6);
        const int apex = Game().Board[1][1];
        QVERIFY(Accessible(Sprite(apex))->state().focused);
        QVERIFY(!Accessible(Table())->state().focused);
        QCOMPARE(sent.back().Object, Sprite(apex));
        QCOMPARE(sent.back().Type, QAccessible::Focus);
        Key(Qt::Key_Down);
        const int below = Game().Board[2][1];
        QVERIFY(!Accessible(Sprite(apex))->state().focused);
        QVERIFY(Accessible(Sprite(below))->state().focused);
        QCOMPARE(sent.back().Object, Sprite(below));
        QCOMPARE(sent.back().Type, QAccessible::Focus);

        // A new game ends the pick: every state current again for the new
        // deal, nothing checked, the cursor on its apex.
        form->ButtonBeginClick();
        const int newApex = Game().Board[1][1];
        for (int s = 0; s < 52; ++s) {
            const QAccessible::State state = Accessible(Sprite(s))->state();
            QCOMPARE(state.disabled, !fixture::BruteFree(Game().Board, Game().CardPlace[s]));
            QVERIFY(!state.checked);
            QCOMPARE(state.focused, s == newApex);
        }
    }

    // The press action answers at once and presses from the event loop right
    // after, the last press of a won game included: the end box waits for the
    // player, never for the screen reader's call.
    void pressActionWinsAGameWithoutHoldingTheCaller()
    {
        form->ButtonBeginClick();
        auto press = [&](int slot) {
            QAccessibleActionInterface* action = Accessible(Sprite(slot))->actionInterface();
            QVERIFY(action);
            QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            const std::uint8_t clickState = Game().ClickState;
            const int left = Game().CardsLeft;
            action->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(Game().ClickState, clickState); // not yet
            QCOMPARE(int(Game().CardsLeft), left);
            QVERIFY(messages.empty());
            QTRY_VERIFY(Game().ClickState != clickState || int(Game().CardsLeft) != left);
        };
        for (int i = StepCount - 1; i >= 0; --i) {
            press(Game().Steps[i].Card1);
            if (Game().Steps[i].Card2 != EMPTY)
                press(Game().Steps[i].Card2);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0], std::string("\r\r\r　　　おめでとう　　　\r\r\r"));
        QCOMPARE(int(Game().CardsLeft), 0);
        QCOMPARE(Accessible(Table())->text(QAccessible::Description),
                 "カードはありません。新しいゲーム開始でカードが配られます");
    }
};

QTEST_MAIN(TestPyramidTableKeys)
#include "tst_pyramid_table_keys.moc"
