// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Pyramid window hands to a screen reader to be spoken: the phrase
// after each button, key and press, through a notice in the clock, which is
// the window's status bar; Enter on a bar button; the end box as a dialog.
// The deal is the first one, made from state 0 (`velmora-deal 0`): its apex
// is the Ace of hearts, covered.
#include "PyramidWindowFixture.h"
#include "ResultMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <map>

// The keys a script's steps name.
const std::map<QString, int> KeysByName = {
    {"C", Qt::Key_C},   {"T", Qt::Key_T},       {"F6", Qt::Key_F6},     {"Space", Qt::Key_Space},
    {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
};

class TestSpeech : public QObject, PyramidWindowFixture {
    Q_OBJECT
    QStringList said;               // each phrase shown to the screen reader
    QStringList saidWhenBoxOpened;  // what had been said when an end box opened
    QList<QAccessible::Event> sent; // the events about the notice, in order

private slots:
    void initTestCase() { InitOnce(); }

    void init()
    {
        said.clear();
        saidWhenBoxOpened.clear();
        sent.clear();
        Open();
        duringMessage = [this] { saidWhenBoxOpened = said; };
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Tick(); // the deck and the first deal
        form->Speech().SendEventsTo([this](QAccessibleEvent& event) {
            QCOMPARE(event.object(), form->Speech().Notice());
            sent << event.type();
            if (event.type() == QAccessible::ObjectShow)
                said << form->Speech().LastSaid();
        });
    }

    void cleanup()
    {
        form->Speech().SendEventsTo(nullptr);
        Close();
    }

    void afterButtonsAndKeys_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("replay") << "replay" << QStringList{"同じゲームをもう一度。52枚"};
        QTest::newRow("new game") << "new" << QStringList{"新しいゲーム。52枚"};
        // The box is shown at the start: the button hides it, then shows it.
        QTest::newRow("rules twice") << "rules, rules" << QStringList{"ルールを閉じました", "ルールを表示しました"};
        // Asked from the bar (the rules box, a text box, takes letters as text).
        QTest::newRow("C and T before any game")
            << "bar, C, T" << QStringList{"カードはありません", "まだゲームをしていません"};
        QTest::newRow("C and T in a game")
            << "replay, bar, C, T" << QStringList{"同じゲームをもう一度。52枚", "残り52枚", "0分0秒"};
        // An arrow that finds no card that way says so; one that moves the
        // cursor leaves the card's own name to the screen reader.
        QTest::newRow("Up, Left and Right at the apex")
            << "replay, F6, Up, Left, Right"
            << QStringList{"同じゲームをもう一度。52枚", "一番上です", "左端です", "右端です"};
        QTest::newRow("Down to the bottom row and past it")
            << "replay, F6, Down, Down, Down, Down, Down, Down, Down, Down, Down, Down"
            << QStringList{"同じゲームをもう一度。52枚", "一番下です"};
        QTest::newRow("an arrow between games") << "bar, F6, Up" << QStringList{};
        QTest::newRow("Space on the covered apex")
            << "replay, F6, Space"
            << QStringList{"同じゲームをもう一度。52枚", "ハートのエースは下にカードがあるので取れません"};
    }

    void afterButtonsAndKeys()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, phrases);
        for (const QString& step : script.split(", ")) {
            if (step == "replay")
                form->ButtonRevenge->click();
            else if (step == "new")
                form->ButtonBegin->click();
            else if (step == "rules")
                form->ButtonRule->click();
            else if (step == "bar")
                form->ButtonRevenge->setFocus();
            else if (const auto key = KeysByName.find(step); key != KeysByName.end())
                Key(key->second);
            else
                QFAIL(qPrintable("unknown step " + step));
            Tick();
        }
        QCOMPARE(said, phrases);
        // Each phrase: its new name, then the notice shown.
        QList<QAccessible::Event> expected;
        for (int i = 0; i < phrases.size(); ++i)
            expected << QAccessible::NameChanged << QAccessible::ObjectShow;
        QCOMPARE(sent, expected);
    }

    // The press that ends a game is told before its box opens and waits.
    void theEndIsSaidBeforeTheBox()
    {
        form->ButtonRevenge->click();
        // Every card gone but one King, the King of spades (slot 51), which
        // a press then takes as the last card.
        pyramid::PyramidGame& game = const_cast<pyramid::PyramidGame&>(form->Game());
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 8; ++col)
                if (game.Board[row][col] != pyramid::EMPTY && game.Board[row][col] != 51)
                    game.Board[row][col] = pyramid::EMPTY;
        QVERIFY(game.IsFree(51));
        game.CardsLeft = 1;
        Tick();
        said.clear();
        QTest::mouseClick(form->Deck()->Cards[51], Qt::LeftButton);
        QCOMPARE(saidWhenBoxOpened.size(), 1);
        QVERIFY2(
            saidWhenBoxOpened.at(0).startsWith("スペードのキングを取りました。残り0枚。おめでとう、全部取りました。"),
            qPrintable(saidWhenBoxOpened.join(" | ")));
        QCOMPARE(said, saidWhenBoxOpened); // and not again once it is closed
    }

    void nothingWhileNobodyListens()
    {
        form->Speech().SendEventsTo(nullptr);
        QVERIFY(!QAccessible::isActive());
        form->ButtonRevenge->click();
        QVERIFY(form->Speech().LastSaid().isEmpty());
    }

    // The bar is a panel of the window, the clock its status bar with the
    // notice in it, and the rules box reads as ルール.
    void rolesForAScreenReader()
    {
        QCOMPARE(Accessible(form->PanelMain)->role(), QAccessible::Pane);
        QAccessibleInterface* clock = Accessible(form->PanelTime);
        QCOMPARE(clock->role(), QAccessible::StatusBar);
        QCOMPARE(clock->childCount(), 1);
        QAccessibleInterface* notice = clock->child(0);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->parent()->object(), form->PanelTime);
        QCOMPARE(clock->indexOfChild(notice), 0);
        QVERIFY(notice->state().invisible); // nothing said yet
        form->ButtonRevenge->click();
        QCOMPARE(notice->text(QAccessible::Name), "同じゲームをもう一度。52枚");
        QVERIFY(!notice->state().invisible);
        // Shown, it still covers nothing: a review of the window reads the clock.
        QVERIFY(notice->rect().isEmpty());
        QVERIFY(!clock->rect().isEmpty());
        QCOMPARE(Accessible(form->MemoRule)->text(QAccessible::Name), "ルール");
    }

    // Enter and Return press a focused bar button as Space does; with a
    // modifier held they do not.
    void enterPressesABarButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }

    void enterPressesABarButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pressed);
        form->ButtonRule->setFocus();
        const bool shown = form->MemoRule->isVisible();
        QSignalSpy clicks(form->ButtonRule, &QPushButton::clicked);
        Key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.count(), pressed ? 1 : 0);
        QCOMPARE(form->MemoRule->isVisible(), pressed ? !shown : shown);
    }

    // The end box is a dialog read by its title and its text, not an alert.
    void theEndBoxIsADialog()
    {
        SetMessageHook(nullptr);
        QAccessible::Role role = QAccessible::NoRole;
        QString description;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            role = Accessible(box)->role();
            description = Accessible(box)->text(QAccessible::Description);
            box->accept();
        });
        ShowMessage(WinMessage);
        InitOnce(); // the fixture's hook again, for the tests after this one
        QCOMPARE(role, QAccessible::Dialog);
        QCOMPARE(description, "おめでとう");
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_pyramid_speech.moc"
