// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pyramid window's rules box: shown as the window opens, toggled by its
// button, hidden by a click on it or when the player moves the focus on, and
// left in place by focus that leaves the whole window and comes back.
#include "PyramidWindowFixture.h"

#include <QMenu>
#include <QMessageBox>
#include <QTextBlock>
#include <QtTest>
#include <cstring>

using namespace pyramid;

namespace {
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

class TestPyramidRulesBox : public PyramidWindowTest {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(TestPyramidRulesBox)
#include "tst_pyramid_rules_box.moc"
