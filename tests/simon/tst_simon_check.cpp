// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks that the Simon tests, the chaos test and the fuzzer run after
// every event, fed broken tables: each row breaks one thing in a sound deal
// and the check must say what, in its own words. A check that always found
// the table fine would leave those tests proving nothing.
#include "SimonTableFixture.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace simon;

namespace {

// The deck as made, dealt: row by row from depth 1, each row one column
// shorter on the left, so column 1 holds slot 0 (CA) alone, column 9 slots
// 8 17 25 32 38 43 47 50 and column 10 slots 9 18 26 33 39 44 48 51 (SK
// at the foot). Every card shows at its place, the idle timer is off.
struct Dealt {
    Table t;
    Dealt() { t.game.Start(); }
};

enum Check { Tableau, Highlight, Places };

struct BrokenTable {
    const char* name;
    Check check;
    std::function<void(Dealt&)> breakIt;
    const char* report;
};

std::string Run(Check check, Dealt& d)
{
    switch (check) {
    case Tableau:
        return CheckTableau(d.t.game, d.t.Faces());
    case Highlight:
        return CheckHighlight(d.t.game, [&](std::uint8_t s) { return d.t.view.Sprites[s].Selected; });
    case Places:
        return CheckPlaces(d.t.game, d.t.view);
    }
    return "no such check";
}

const std::vector<BrokenTable>& BrokenTables()
{
    static const std::vector<BrokenTable> rows = {
        {"the tableau of a sound deal", Tableau, [](Dealt&) {}, ""},
        {"the highlight of a sound deal", Highlight, [](Dealt&) {}, ""},
        {"the places of a sound deal", Places, [](Dealt&) {}, ""},
        // The columns and where each card lies.
        {"a column longer than the deck", Tableau, [](Dealt& d) { d.t.game.ColumnLength[3] = 53; },
         "column 3 is 53 long"},
        {"a column holding no card", Tableau, [](Dealt& d) { d.t.game.Columns[1][1] = 52; },
         "column 1 holds no slot at depth 1"},
        {"a card in two places", Tableau,
         [](Dealt& d) {
             d.t.game.Columns[2][3] = 0;
             d.t.game.ColumnLength[2] = 3;
         },
         "slot 0 lies in two places"},
        {"CardLocation away from the card", Tableau,
         [](Dealt& d) {
             d.t.game.CardLocation[0] = {2, 1};
         },
         "slot 0 lies at 1/1 but CardLocation says 2/1"},
        // The counts.
        {"more suits left than there are", Tableau, [](Dealt& d) { d.t.game.SuitsLeft = 5; }, "SuitsLeft is 5"},
        {"a column whose length disagrees with its cards", Tableau, [](Dealt& d) { d.t.game.ColumnLength[10] = 7; },
         "columns hold 51 cards with 0 suits removed"},
        {"a wrong count of suits left", Tableau, [](Dealt& d) { d.t.game.SuitsLeft = 3; },
         "columns hold 52 cards with 1 suits removed"},
        {"thirteen cards gone that are no whole suit", Tableau,
         [](Dealt& d) {
             // Column 10 and the foot of column 9 (depths 4 to 8): the ten of clubs is the one club among them.
             d.t.game.ColumnLength[10] = 0;
             d.t.game.ColumnLength[9] = 3;
             d.t.game.SuitsLeft = 3;
         },
         "1 cards of suit 0 left the table"},
        // The highlight.
        {"dragging a card that left the table", Highlight,
         [](Dealt& d) {
             d.t.game.ColumnLength[10] = 7;
             d.t.game.Dragging = true;
             d.t.game.GrabbedCard = 51;
         },
         "dragging a card that lies in no column"},
        {"a card of the run not highlighted", Highlight,
         [](Dealt& d) {
             d.t.game.CardMouseDown(51, true, 5, 5);
             d.t.view.Sprites[51].Selected = false;
         },
         "slot 51 is in the run but plain"},
        {"a card highlighted outside the run", Highlight, [](Dealt& d) { d.t.view.Sprites[0].Selected = true; },
         "slot 0 is highlighted outside the run"},
        // The sprites.
        {"a card off its place", Places, [](Dealt& d) { d.t.view.Sprites[0].Left += 1; }, "slot 0 is not at its place"},
        {"a card shown that left the table", Places, [](Dealt& d) { d.t.game.ColumnLength[10] = 7; },
         "slot 51 shows off the table"},
        {"a card hidden on the table", Places, [](Dealt& d) { d.t.view.Sprites[0].Visible = false; },
         "slot 0 is hidden on the table"},
    };
    return rows;
}

} // namespace

class TestTableauCheck : public QObject {
    Q_OBJECT
private slots:
    void findsWhatIsBroken_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < BrokenTables().size(); ++i)
            QTest::newRow(BrokenTables()[i].name) << int(i);
    }
    void findsWhatIsBroken()
    {
        QFETCH(int, row);
        const BrokenTable& broken = BrokenTables()[std::size_t(row)];
        Dealt d;
        QCOMPARE(Run(broken.check, d), std::string()); // sound until broken
        broken.breakIt(d);
        QCOMPARE(Run(broken.check, d), std::string(broken.report));
    }
};

QTEST_APPLESS_MAIN(TestTableauCheck)
#include "tst_simon_check.moc"
