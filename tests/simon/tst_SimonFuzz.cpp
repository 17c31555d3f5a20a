#include "FakeSimonView.h"
#include "LegalMoves.h"
#include "Random.h"
#include "SimonGame.h"
#include "TableauCheck.h"
#include "WinningLine.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

using namespace simon;

// Random input against the game: presses, moves and releases with any button
// at any point, drags left open, table presses, give-ups and new deals, also
// while a completed suit falls. After every event the tableau must hold
// together; during a fall no event may change it at all.

namespace {

class Player {
public:
    explicit Player(unsigned seed)
        : rng_(seed)
    {
        view.OnProcessMessages = [this] { DuringFall(); };
    }

    FakeSimonView view;
    SimonGame game{view};
    std::string failure; // the first broken rule, with the event that broke it
    int events = 0, fallEvents = 0;

    std::function<CardFace(std::uint8_t)> Faces()
    {
        return [this](std::uint8_t s) { return view.Sprites[s].Face; };
    }

    // One event between falls, then the checks.
    void Step()
    {
        const std::string what = RandomEvent(true);
        ++events;
        Check(what);
    }

    // A drag that follows the rules. Mostly the one that leaves the fewest
    // breaks between cards of the table (ties at random), which builds suits
    // and keeps the game moving toward falls; now and then any legal one.
    bool GuidedMove()
    {
        struct Move {
            std::uint8_t slot;
            int to;
            int breaks;
        };
        std::vector<Move> moves;
        const int breaksNow = Breaks();
        for (const LegalMove& legal : LegalMoves(game, Faces())) {
            const int len = game.ColumnLength[legal.To];
            if (len == 0 && legal.Depth == 1)
                continue; // a whole column into an empty one changes nothing
            // Moving the run mends or makes the break above it and the one at its new place.
            int breaks = breaksNow;
            if (legal.Depth > 1 && !Follows(game.Columns[legal.From][legal.Depth - 1], legal.Slot))
                --breaks;
            if (len > 0 && !Follows(game.Columns[legal.To][len], legal.Slot))
                ++breaks;
            moves.push_back({legal.Slot, legal.To, breaks});
        }
        if (moves.empty())
            return false;
        std::shuffle(moves.begin(), moves.end(), rng_);
        const Move m = Roll(5) == 0 ? moves.front()
                                    : *std::min_element(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
                                          return a.breaks < b.breaks;
                                      });
        const int x = 1 + Roll(70), y = 1 + Roll(29);
        game.CardMouseDown(m.slot, true, x, y);
        const int dx = ColumnLeft(m.to) - view.Sprites[m.slot].Left + Roll(60) - 30;
        const int dy = 200 + Roll(300) - view.Sprites[m.slot].Top;
        game.CardMouseMove(m.slot, x + dx, y + dy);
        game.CardMouseUp(m.slot, true, x + dx, y + dy);
        return true;
    }

    CardFace Face(std::uint8_t slot) const { return view.Sprites[slot].Face; }
    bool Follows(std::uint8_t upper, std::uint8_t lower) const
    {
        return Face(lower).Suit == Face(upper).Suit && Face(lower).Rank + 1 == Face(upper).Rank;
    }
    int Breaks() const
    {
        int breaks = 0;
        for (int c = 1; c <= ColumnCount; ++c)
            for (int d = 1; d < game.ColumnLength[c]; ++d)
                breaks += !Follows(game.Columns[c][d], game.Columns[c][d + 1]);
        return breaks;
    }

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string Check(const std::string& what)
    {
        if (!failure.empty())
            return failure;
        std::string broken = CheckTableau(game, Faces());
        if (broken.empty())
            broken = CheckHighlight(game, [this](std::uint8_t s) { return view.Sprites[s].Selected; });
        if (broken.empty())
            broken = CheckPlaces(game, view);
        if (!broken.empty())
            failure = "after event " + std::to_string(events) + " (" + what + "): " + broken;
        return failure;
    }

private:
    void DuringFall()
    {
        if (Roll(3) != 0)
            return;
        const TableauSnapshot before(game);
        const std::string what = RandomEvent(false);
        ++fallEvents;
        if (failure.empty() && !(TableauSnapshot(game) == before))
            failure = "an event during a fall changed the tableau (" + what + ")";
    }

    static bool Left(int button) { return button == 0; }
    static std::string ButtonName(int button) { return button == 0 ? "left" : button == 1 ? "right" : "middle"; }

    // Where a press at a client point goes: the topmost shown card, else the
    // table (the panel below it takes no part in play).
    std::string PressAt(int x, int y, int button)
    {
        const int slot = view.SpriteAt(x, y);
        const std::string where = " at " + std::to_string(x) + "," + std::to_string(y);
        if (slot >= 0) {
            const auto& sp = view.Sprites[slot];
            game.CardMouseDown(static_cast<std::uint8_t>(slot), Left(button), x - sp.Left, y - sp.Top);
            if (captured_ < 0)
                captured_ = slot; // the pointer stays with this card until the buttons are up
            return ButtonName(button) + " press on slot " + std::to_string(slot) + where;
        }
        if (x >= 0 && y >= 0 && x < view.Width && y < view.TableHeight()) {
            game.ImageTableMouseDown(x, y);
            return ButtonName(button) + " press on the table" + where;
        }
        return "press off the table" + where;
    }

    // Between falls the guided moves play on; during a fall the game refuses
    // everything, the buttons included.
    std::string RandomEvent(bool betweenFalls)
    {
        if (captured_ >= 0 && !view.Sprites[captured_].Visible)
            captured_ = -1; // a hidden control loses the pointer
        const int button = Roll(5) < 3 ? 0 : 1 + Roll(2);
        switch (Roll(14)) {
        case 0:
        case 1:
            return PressAt(Roll(1000) - 100, Roll(800) - 100, button);
        case 2: {
            // Aim at a column's base or its cards.
            const int c = 1 + Roll(ColumnCount);
            return PressAt(ColumnLeft(c) + Roll(CardWidth), BaseTop + Roll(400), button);
        }
        case 3:
        case 4:
        case 5: {
            const int target = captured_ >= 0 ? captured_ : view.SpriteAt(Roll(900), Roll(640));
            if (target < 0)
                return "move over the table";
            game.CardMouseMove(static_cast<std::uint8_t>(target), Roll(1200) - 600, Roll(1200) - 600);
            return "move on slot " + std::to_string(target);
        }
        case 6:
        case 7: {
            int target = captured_;
            if (target < 0)
                target = view.SpriteAt(Roll(900), Roll(640));
            if (target < 0)
                return "release over the table";
            game.CardMouseUp(static_cast<std::uint8_t>(target), Left(button), Roll(300) - 100, Roll(300) - 100);
            if (Left(button))
                captured_ = -1;
            return ButtonName(button) + " release on slot " + std::to_string(target);
        }
        case 8:
            captured_ = -1; // the release went elsewhere: a drag left open
            return "release lost";
        case 9:
        case 10:
        case 11:
            if (!betweenFalls || game.Dragging || captured_ >= 0)
                return "no guided move";
            return GuidedMove() ? "guided move" : "no guided move left";
        case 12:
            if (Roll(120) != 0)
                return "no button";
            game.ButtonGiveUpClick();
            if (view.TimerEnabled)
                game.TimerStartTimer(); // the idle animation's next tick
            return "give up";
        default:
            if (Roll(80) != 0)
                return "no button";
            game.ButtonStartClick();
            return "new deal";
        }
    }

    std::mt19937 rng_;
    int captured_ = -1;
};

} // namespace

class TestSimonFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("shuffled");
        // The deck in creation order plays well enough for the guided moves to
        // complete suits; shuffled decks mostly exercise the drags.
        for (unsigned seed = 1; seed <= 16; ++seed)
            QTest::newRow(("seed " + std::to_string(seed) + (seed % 3 == 0 ? ", shuffled" : "")).c_str())
                << seed << (seed % 3 == 0);
    }
    void randomInput()
    {
        QFETCH(unsigned, seed);
        QFETCH(bool, shuffled);
        RandSeed = seed;
        Player p(seed);
        if (shuffled)
            p.game.ButtonNewClick();
        else
            p.game.ButtonStartClick();
        for (int i = 0; i < 5000 && p.failure.empty(); ++i)
            p.Step();
        QVERIFY2(p.failure.empty(), p.failure.c_str());
        if (!shuffled)
            QVERIFY2(p.fallEvents > 0, "no suit fell, so nothing was thrown at a fall");
    }

    void randomInputDuringScriptedFalls()
    {
        // The winning line with random input thrown at every fall: the line
        // only works out if the shield kept every fall to its own suit.
        for (unsigned seed = 1; seed <= 4; ++seed) {
            Player p(seed);
            p.game.ButtonStartClick();
            for (const ScriptedMove& m : WinningLine) {
                const std::uint8_t slot = p.game.Columns[m.From][m.Depth];
                p.game.CardMouseDown(slot, true, 5, 5);
                const int dx = ColumnLeft(m.To) - p.view.Sprites[slot].Left;
                p.game.CardMouseMove(slot, 5 + dx, 5);
                p.game.CardMouseUp(slot, true, 5 + dx, 5);
                QVERIFY2(p.Check("scripted move").empty(), p.failure.c_str());
            }
            QCOMPARE(int(p.game.SuitsLeft), 0);
            QCOMPARE(p.view.Messages, std::vector<std::string>{WinMessage});
            QVERIFY(p.fallEvents > 1000);
        }
    }
};

QTEST_APPLESS_MAIN(TestSimonFuzz)
#include "tst_SimonFuzz.moc"
