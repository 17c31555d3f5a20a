// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state check that the chaos test and the fuzzer run after every event,
// fed broken games: each row breaks one thing in a sound game and the check
// must say what, in its own words. A check that always found the game fine
// would leave those tests proving nothing.
#include "BoardFixture.h"
#include "PyramidCheck.h"
#include "PyramidGame.h"
#include "RecordingView.h"

#include <QtTest>

#include <functional>
#include <optional>

using namespace pyramid;
using namespace pyramid::fixture;
using namespace pyramid::fixture::hand;

namespace {

// The small deal of BoardFixture.h, started: the fixed cards where it puts
// them, the other slots in increasing order row by row from the apex, so
// slot 6 is the apex (1,1) and slot 7 lies at (2,1). Free: the front row
// and the pyramid's bottom row, fifteen cards.
struct Game {
    RecordingView view;
    std::optional<PyramidGame> game;

    Game()
    {
        view.CreateDeck();
        game.emplace(view);
        LoadHandDeal(*game, Cards);
        game->StartGame();
    }
    std::string Check()
    {
        return CheckPyramid(
            *game, true, [this](std::uint8_t s) { return view.Visible[s]; },
            [this](std::uint8_t s) { return view.Selected[s]; });
    }
};

constexpr int Apex = 6;      // at (1,1), covered
constexpr int BelowApex = 7; // at (2,1)

struct BrokenGame {
    const char* name;
    std::function<void(Game&)> breakIt;
    const char* report;
};

const std::vector<BrokenGame>& BrokenGames()
{
    static const std::vector<BrokenGame> rows = {
        {"a sound game", [](Game&) {}, ""},
        // The deal kept for replay.
        {"the deal with an empty cell", [](Game& g) { g.game->BoardBackup[1][1] = EMPTY; },
         "a cell of the deal holds no card"},
        {"the deal with a card in two cells", [](Game& g) { g.game->BoardBackup[2][1] = Apex; },
         "slot 6 lies twice in the deal"},
        {"CardPlace away from the deal", [](Game& g) { g.game->CardPlace[Apex] = C(2, 1); },
         "CardPlace of slot 6 disagrees with the deal"},
        {"an open list past its capacity", [](Game& g) { g.game->OpenCount[PyramidList] = OpenListCapacity + 1; },
         "an open list ran past its capacity"},
        // The click state.
        {"a click state past the last", [](Game& g) { g.game->ClickState = 3; }, "ClickState 3 is out of its range"},
        {"a game running before any game", [](Game& g) { g.game->ClickState = ClickNoGame; },
         "a game runs with no game started"},
        // The board.
        {"a cell holding no card", [](Game& g) { g.game->Board[1][1] = 52; }, "a cell holds 52, which is no card"},
        {"a card in two places", [](Game& g) { g.game->Board[2][1] = Apex; }, "slot 6 lies in two cells"},
        {"two cards exchanged on the board",
         [](Game& g) {
             g.game->Board[1][1] = BelowApex;
             g.game->Board[2][1] = Apex;
         },
         "slot 7 lies away from its CardPlace"},
        {"a wrong count of cards left", [](Game& g) { g.game->CardsLeft = 51; },
         "CardsLeft is 51 with 52 cards on the board"},
        // The free list.
        {"a free count past the list", [](Game& g) { g.game->FreeCount = 16; },
         "FreeCount 16 is past the list's capacity"},
        {"a free list naming a cell off the board", [](Game& g) { g.game->FreeList[1] = C(7, 8); },
         "FreeList names a cell off the board"},
        {"a free list naming a cell twice", [](Game& g) { g.game->FreeList[2] = g.game->FreeList[1]; },
         "FreeList names a cell twice"},
        {"a free list naming a covered card", [](Game& g) { g.game->FreeList[1] = C(6, 1); },
         "FreeList names a cell whose card is not free"},
        {"a free list that misses a free card", [](Game& g) { --g.game->FreeCount; },
         "a free card is missing from FreeList"},
        // A running game.
        {"a game running on an empty board",
         [](Game& g) {
             std::memset(g.game->Board, EMPTY, sizeof g.game->Board);
             g.game->CardsLeft = 0;
             g.game->FreeCount = 0;
         },
         "a game runs on an empty board"},
        {"a game running at a dead end",
         [](Game& g) {
             // King, then Ace and Queen: the dead end of the small deal, the game over.
             g.game->CardMouseDown(KingClubs, true);
             g.game->CardMouseDown(AceClubs, true);
             g.game->CardMouseDown(QueenClubs, true);
             g.game->GameRunning = true;
         },
         "a game runs with no removal left"},
        {"a card both on the board and taken", [](Game& g) { g.view.Visible[Apex] = false; },
         "the sprite of slot 6 is hidden on the board"},
        {"a taken card still shown",
         [](Game& g) {
             g.game->CardMouseDown(KingClubs, true);
             g.view.Visible[KingClubs] = true;
         },
         "the sprite of slot 12 shows off the board"},
        // The pick.
        {"a taken card as the pick",
         [](Game& g) {
             g.game->CardMouseDown(KingClubs, true);
             g.game->ClickState = ClickWaitSecond;
             g.game->FirstCard = KingClubs;
         },
         "the picked card is not on the board"},
        {"a covered card as the pick",
         [](Game& g) {
             g.game->ClickState = ClickWaitSecond;
             g.game->FirstCard = Apex;
             g.game->NeededRank = 13 - 7; // the apex is the seven of clubs
             g.view.Selected[Apex] = true;
         },
         "the picked card is covered"},
        {"a needed rank that does not make 13",
         [](Game& g) {
             g.game->CardMouseDown(AceClubs, true);
             g.game->NeededRank = 11;
         },
         "NeededRank does not complete the picked card"},
        {"a card highlighted with no pick", [](Game& g) { g.view.Selected[Apex] = true; },
         "the highlight of slot 6 disagrees with the pick"},
        {"the pick not highlighted",
         [](Game& g) {
             g.game->CardMouseDown(AceClubs, true);
             g.view.Selected[AceClubs] = false;
         },
         "the highlight of slot 0 disagrees with the pick"},
    };
    return rows;
}

} // namespace

class TestCheck : public QObject {
    Q_OBJECT
private slots:
    void findsWhatIsBroken_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < BrokenGames().size(); ++i)
            QTest::newRow(BrokenGames()[i].name) << int(i);
    }
    void findsWhatIsBroken()
    {
        QFETCH(int, row);
        const BrokenGame& broken = BrokenGames()[std::size_t(row)];
        Game g;
        QCOMPARE(g.Check(), std::string()); // sound until broken
        broken.breakIt(g);
        QCOMPARE(g.Check(), std::string(broken.report));
    }
};

QTEST_APPLESS_MAIN(TestCheck)
#include "tst_pyramid_check.moc"
