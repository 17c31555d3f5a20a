// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the Pyramid table, read from a game on a
// recording view with no window: the place texts, the states of each card,
// the table's description, and the events sent when they change. The deal is
// the hand-made one of BoardFixture.h; the expected slots were read off its
// table by hand.
#include "BoardFixture.h"
#include "RecordingView.h"
#include "TableReader.h"

#include <QtTest>
#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;

namespace {

// The reader's events as lines: "pressable 12", "picked 11", "focused 13"
// for a card's state, "description", and "focus 13" or "focus table".
class RecordingReaderView final : public TableReaderView {
public:
    bool Deaf = false;
    QStringList Log;

    bool Listening() override { return !Deaf; }
    void CardStateChanged(std::uint8_t slot, CardState state) override
    {
        const char* name = state == CardState::Pressable ? "pressable"
            : state == CardState::Picked                 ? "picked"
                                                         : "focused";
        Log << QStringLiteral("%1 %2").arg(name).arg(slot);
    }
    void DescriptionChanged() override { Log << QStringLiteral("description"); }
    void FocusChanged(std::optional<std::uint8_t> card) override
    {
        Log << (card ? QStringLiteral("focus %1").arg(*card) : QStringLiteral("focus table"));
    }
};

// The free cards of the hand deal at the start, in slot order: the front row
// 0 11 12 1 2 3 4 5 and the pyramid's foot 13..18 and 26.
const QStringList FreeAtStart = {"pressable 0",  "pressable 1",  "pressable 2",  "pressable 3",  "pressable 4",
                                 "pressable 5",  "pressable 11", "pressable 12", "pressable 13", "pressable 14",
                                 "pressable 15", "pressable 16", "pressable 17", "pressable 18", "pressable 26"};

} // namespace

class TestTableReader : public QObject {
    Q_OBJECT
    RecordingView view;
    std::optional<PyramidGame> game;
    RecordingReaderView events;
    std::optional<TableReader> reader;

    // Runs "start", "press <slot>", "cursor <slot>", "cursor none",
    // "focus on", "focus off", "forget", "deaf", "listen" and "update",
    // separated by commas.
    void Run(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList words = step.trimmed().split(QLatin1Char(' '));
            const QString what = words.at(0);
            const QString arg = words.value(1);
            if (what == "start")
                game->StartGame();
            else if (what == "press")
                game->CardMouseDown(static_cast<std::uint8_t>(arg.toInt()), true);
            else if (what == "cursor")
                reader->CursorAt(arg == "none" ? std::nullopt : std::optional<int>(arg.toInt()));
            else if (what == "focus")
                reader->TableFocus(arg == "on");
            else if (what == "forget")
                reader->ForgetFocus();
            else if (what == "deaf" || what == "listen")
                events.Deaf = what == "deaf";
            else if (what == "update")
                reader->Update();
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void init()
    {
        FreshGame(view, game);
        LoadHandDeal(*game, hand::Cards);
        events = RecordingReaderView{};
        reader.emplace(*game, events);
    }

    void placeTexts_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("place");
        QTest::newRow("the apex") << 6 << "ピラミッド 1段目 左から1枚目";
        QTest::newRow("the pyramid's foot") << int(hand::QueenClubs + 2) << "ピラミッド 7段目 左から1枚目";
        QTest::newRow("a covered card below") << int(hand::KingDiamonds) << "ピラミッドの下 左から5列目 上から2枚目";
        QTest::newRow("a front card") << int(hand::KingClubs) << "ピラミッドの下 左から3列目 上から3枚目";
        QTest::newRow("below the first slot") << -1 << "";
        QTest::newRow("past the last slot") << 52 << "";
    }

    void placeTexts()
    {
        QFETCH(int, slot);
        QFETCH(QString, place);
        QCOMPARE(QString::fromStdString(reader->Place(slot)), place);
    }

    // Pressable is what a press can take or pick: the free cards, and only in
    // a game; checked by the brute reading of the board, not by the rules.
    void pressableIsFreeInAGame()
    {
        for (int s = 0; s < 52; ++s)
            QVERIFY2(!reader->Pressable(s), "a card is pressable before any game");
        QCOMPARE(QString::fromStdString(reader->Description()),
                 "カードはありません。新しいゲーム開始でカードが配られます");
        Run("start, press 12"); // the King of clubs goes, freeing (9,3)
        for (int s = 0; s < 52; ++s) {
            const Cell home = game->CardPlace[s];
            QCOMPARE(reader->Pressable(s), BruteFree(game->Board, home));
        }
        QVERIFY(reader->Pressable(29));
        QVERIFY(!reader->Pressable(-1));
        QVERIFY(!reader->Pressable(52));
        QCOMPARE(QString::fromStdString(reader->Description()), "残り51枚");
    }

    // Picked is the first card of a pair while it waits for its partner.
    void pickedWhileWaitingForThePartner()
    {
        Run("start, press 11");
        for (int s = 0; s < 52; ++s)
            QCOMPARE(reader->Picked(s), s == hand::QueenClubs);
        Run("press 11"); // the same card again drops the pick
        for (int s = 0; s < 52; ++s)
            QVERIFY(!reader->Picked(s));
    }

    // Focused follows what the keys said: the card under the cursor while the
    // table has the focus, the table itself with no card under it.
    void focusAsTheKeysSay_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("focused"); // the one focused card, -1 for none
        QTest::addColumn<bool>("tableItself");
        QTest::newRow("cursor on a card, focus elsewhere") << "start, cursor 13" << -1 << false;
        QTest::newRow("cursor on a card, focus on the table") << "start, cursor 13, focus on" << 13 << false;
        QTest::newRow("no cursor, focus on the table") << "focus on" << -1 << true;
        QTest::newRow("the cursor leaves its card") << "start, focus on, cursor 13, cursor none" << -1 << true;
        QTest::newRow("the focus leaves") << "start, focus on, cursor 13, focus off" << -1 << false;
        QTest::newRow("a byte that is no card") << "start, focus on, cursor 52" << -1 << true;
    }

    void focusAsTheKeysSay()
    {
        QFETCH(QString, script);
        QFETCH(int, focused);
        QFETCH(bool, tableItself);
        Run(script);
        for (int s = 0; s < 52; ++s)
            QCOMPARE(reader->Focused(s), s == focused);
        QCOMPARE(reader->TableFocusedItself(), tableItself);
    }

    // After each change, only what changed is sent: one event per changed
    // state of a card in slot order, then the description, then the focus.
    void eventsOnlyForChanges_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("a game starts") << "update"
                                       << "start, update" << FreeAtStart + QStringList{"description"};
        QTest::newRow("nothing changed") << "start, update"
                                         << "update" << QStringList{};
        QTest::newRow("a pick") << "start, update"
                                << "press 11, update" << QStringList{"picked 11"};
        QTest::newRow("the pick dropped") << "start, press 11, update"
                                          << "press 11, update" << QStringList{"picked 11"};
        QTest::newRow("a King taken frees the card it covered")
            << "start, update"
            << "press 12, update" << QStringList{"pressable 12", "pressable 29", "description"};
        QTest::newRow("a pair taken: both go, the cards they covered come free")
            << "start, press 11, update"
            << "press 0, update"
            << QStringList{"pressable 0", "pressable 11", "picked 11", "pressable 27", "pressable 28", "description"};
        QTest::newRow("the table takes the focus, cursor on a card")
            << "start, cursor 13, update"
            << "focus on, update" << QStringList{"focused 13", "focus 13"};
        QTest::newRow("the table takes the focus between games") << "update"
                                                                 << "focus on, update" << QStringList{"focus table"};
        QTest::newRow("the cursor moves") << "start, cursor 13, focus on, update"
                                          << "cursor 14, update" << QStringList{"focused 13", "focused 14", "focus 14"};
        QTest::newRow("the focus leaves: no focus event") << "start, cursor 13, focus on, update"
                                                          << "focus off, update" << QStringList{"focused 13"};
        QTest::newRow("the focus forgotten is named again") << "start, cursor 13, focus on, update"
                                                            << "forget, update" << QStringList{"focus 13"};
        QTest::newRow("forgotten while elsewhere: nothing") << "start, cursor 13, update"
                                                            << "forget, update" << QStringList{};
        QTest::newRow("nobody listens: nothing is sent") << "update"
                                                         << "deaf, start, cursor 13, focus on, update" << QStringList{};
        QTest::newRow("a listener comes: all that changed meanwhile") << "deaf, start, cursor 13, focus on, update"
                                                                      << "listen, update"
                                                                      << FreeAtStart.mid(0, 9)
                + QStringList{"focused 13"} + FreeAtStart.mid(9) + QStringList{"description", "focus 13"};
        QTest::newRow("a loss: every card out of reach, the focus on the table")
            << "start, cursor 13, focus on, press 12, press 11, update"
            << "press 0, cursor none, update"
            << QStringList{"pressable 0",  "pressable 1",  "pressable 2",  "pressable 3",  "pressable 4",
                           "pressable 5",  "pressable 11", "picked 11",    "pressable 13", "focused 13",
                           "pressable 14", "pressable 15", "pressable 16", "pressable 17", "pressable 18",
                           "pressable 26", "pressable 29", "description",  "focus table"};
    }

    void eventsOnlyForChanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(QStringList, sent);
        Run(before);
        events.Log.clear();
        Run(change);
        QCOMPARE(events.Log, sent);
    }
};

QTEST_APPLESS_MAIN(TestTableReader)
#include "tst_pyramid_table_reader.moc"
