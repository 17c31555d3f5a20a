// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after each key or action, read from a game on a
// recording view with no window. The deal is the hand-made one of
// BoardFixture.h; the phrases were written out by hand from its table
// (slot 0 the Ace of clubs at (10,1), 1 the two of clubs at (10,4), 2 the
// three of clubs at (10,5), 11 the Queen and 12 the King of clubs at (10,2)
// and (10,3), 25 the King of diamonds covered at (9,5)).
#include "BoardFixture.h"
#include "RecordingView.h"
#include "TablePhrases.h"

#include <QtTest>
#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;

class TestTablePhrases : public QObject {
    Q_OBJECT
    RecordingView view;
    std::optional<PyramidGame> game;

    // "start", then "press <slot>" steps, separated by commas.
    void Play(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList words = step.trimmed().split(QLatin1Char(' '));
            if (words.at(0) == "start")
                game->StartGame();
            else if (words.at(0) == "press")
                game->CardMouseDown(static_cast<std::uint8_t>(words.at(1).toInt()), true);
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    QString Press(int slot, const std::string& clock = "  0分 7秒")
    {
        const BeforePress before = Before(*game);
        game->CardMouseDown(static_cast<std::uint8_t>(slot), true);
        return QString::fromStdString(PressPhrase(*game, before, static_cast<std::uint8_t>(slot), clock));
    }

private slots:
    void init()
    {
        FreshGame(view, game);
        LoadHandDeal(*game, hand::Cards);
    }

    void press_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("a free card picked") << "start" << 1 << "クラブの2を選びました";
        QTest::newRow("a covered card, nothing picked")
            << "start" << int(hand::KingDiamonds) << "ダイヤのキングは下にカードがあるので取れません";
        QTest::newRow("a covered card, the pick stays")
            << "start, press 1" << int(hand::KingDiamonds) << "ダイヤのキングは下にカードがあるので取れません";
        QTest::newRow("the picked card again") << "start, press 1" << 1 << "選択を解除しました";
        QTest::newRow("a second card not making 13") << "start, press 1" << 2 << "選択を解除。13になりません";
        QTest::newRow("a King while a card is picked")
            << "start, press 1" << int(hand::KingClubs) << "選択を解除。13になりません";
        QTest::newRow("a free King") << "start" << int(hand::KingClubs) << "クラブのキングを取りました。残り51枚";
        QTest::newRow("a pair") << "start, press 0" << int(hand::QueenClubs)
                                << "クラブのエースとクラブのクイーンを取りました。残り50枚";
        QTest::newRow("a pair, the Queen first")
            << "start, press 11" << int(hand::AceClubs) << "クラブのクイーンとクラブのエースを取りました。残り50枚";
        QTest::newRow("the pair that leaves no move")
            << "start, press 12, press 0" << int(hand::QueenClubs)
            << "クラブのエースとクラブのクイーンを取りました。残り49枚。もう取れる組がありません。残念でした。0分7秒";
        QTest::newRow("before any game") << "" << 1 << "";
        QTest::newRow("after the game was lost") << "start, press 12, press 0, press 11" << 1 << "";
    }

    void press()
    {
        QFETCH(QString, before);
        QFETCH(int, slot);
        QFETCH(QString, phrase);
        Play(before);
        QCOMPARE(Press(slot), phrase);
    }

    // The last card taken: one King left on the board, the rest gone.
    void theWin()
    {
        Play("start");
        for (Cell cell : PlayingCells())
            if (game->Board[cell.Row][cell.Col] != hand::KingClubs)
                game->Board[cell.Row][cell.Col] = EMPTY;
        game->CardsLeft = 1;
        QCOMPARE(Press(hand::KingClubs, " 61分 5秒"),
                 "クラブのキングを取りました。残り0枚。おめでとう、全部取りました。61分5秒");
    }

    // The three kinds of press that change nothing a sighted player sees
    // alike must be heard apart.
    void picksDropsAndRefusalsDiffer()
    {
        Play("start");
        const QString picked = Press(1);
        const QString dropped = Press(2);
        const QString refused = Press(hand::KingDiamonds);
        QVERIFY(picked != dropped && dropped != refused && picked != refused);
    }

    void onDemand()
    {
        QCOMPARE(QString::fromStdString(CardsLeftPhrase(*game)), "カードはありません");
        QCOMPARE(QString::fromStdString(TimePhrase(*game, "　分　秒")), "まだゲームをしていません");
        Play("start, press 12");
        QCOMPARE(QString::fromStdString(DealPhrase(*game, false)), "新しいゲーム。51枚");
        QCOMPARE(QString::fromStdString(CardsLeftPhrase(*game)), "残り51枚");
        QCOMPARE(QString::fromStdString(TimePhrase(*game, " 12分 3秒")), "12分3秒");
        Play("press 0, press 11");
        QCOMPARE(QString::fromStdString(CardsLeftPhrase(*game)), "ゲームは終わりました。残り49枚");
        QCOMPARE(QString::fromStdString(TimePhrase(*game, "  1分30秒")), "ゲームの時間は1分30秒");
        Play("start");
        QCOMPARE(QString::fromStdString(DealPhrase(*game, true)), "同じゲームをもう一度。52枚");
        QCOMPARE(QString::fromStdString(RulesPhrase(true)), "ルールを表示しました");
        QCOMPARE(QString::fromStdString(RulesPhrase(false)), "ルールを閉じました");
    }

    void takeState_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("state");
        QTest::newRow("before any game") << "" << 1 << "";
        QTest::newRow("free") << "start" << 1 << "取れます";
        QTest::newRow("covered") << "start" << int(hand::KingDiamonds) << "まだ取れません";
        QTest::newRow("picked") << "start, press 1" << 1 << "選んでいます";
        QTest::newRow("free beside the picked one") << "start, press 1" << 2 << "取れます";
        QTest::newRow("taken") << "start, press 12" << int(hand::KingClubs) << "";
        QTest::newRow("freed by a take") << "start, press 12" << 29 << "取れます";
        QTest::newRow("after the game was lost") << "start, press 12, press 0, press 11" << 1 << "";
    }

    void takeState()
    {
        QFETCH(QString, before);
        QFETCH(int, slot);
        QFETCH(QString, state);
        Play(before);
        QCOMPARE(QString::fromStdString(TakeState(*game, static_cast<std::uint8_t>(slot))), state);
    }
};

QTEST_APPLESS_MAIN(TestTablePhrases)
#include "tst_pyramid_table_phrases.moc"
