// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the Simple Simon game. The input is a generator state
// and then a stream of events as the Simon window delivers them to the game:
// presses, moves by any offset and releases with any button (on the card under
// the pointer, on the card holding the pointer, or on any slot), table presses
// anywhere, drags of a run onto a column, the three game buttons, the idle
// timer's ticks and resizes of the window. While a suit falls the view's
// ProcessMessages hook delivers further events, read from a stream of their
// own at the end of the input (so that a scripted game keeps its moves
// whatever happens in the falls), and while an end-of-game box is open further
// events arrive inside it. The tableau is checked after every event; an event
// during a fall must not change it at all, nor may one between games (from a
// result to the next deal) move or light up any card, and a whole drag must
// do exactly what the rules say of it.
#include "FakeSimonView.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "LegalMoves.h"
#include "Random.h"
#include "SimonGame.h"
#include "TableauCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace simon;

// How far the inputs get: with FUZZ_STATS set, the counts are printed at exit.
struct Reached {
    long games = 0, suitsRemoved = 0, wins = 0, fallEvents = 0, boxEvents = 0;
} reached;

constexpr int MaxBoxDepth = 3;
constexpr int MaxEventsInBox = 64;
constexpr int MaxClientWidth = 4000;
constexpr int MaxClientHeight = 3000;
constexpr std::size_t HeaderBytes = 6;

// The fake window, with input arriving while its end-of-game box is open; it
// counts the deals by the table repaint that starts each one, and knows when
// no game is on: before the first deal, and from a result to the next deal.
class SessionView : public FakeSimonView {
public:
    std::function<void(const std::string&)> OnBoxOpen;
    long Deals = 0;
    bool BetweenGames = true;
    void ShowMessage(const std::string& text) override
    {
        BetweenGames = true;
        FakeSimonView::ShowMessage(text);
        if (OnBoxOpen)
            OnBoxOpen(text);
    }
    void FillTable(TColor color) override
    {
        ++Deals;
        BetweenGames = false;
        FakeSimonView::FillTable(color);
    }
};

// The tableau with every sprite's place and highlight: what no input may
// change between games.
struct Placement {
    TableauSnapshot tableau;
    std::array<std::array<int, 3>, SlotCount> sprites;

    Placement(const SimonGame& game, const FakeSimonView& view)
        : tableau(game)
    {
        for (int s = 0; s < SlotCount; ++s)
            sprites[s] = {view.Sprites[s].Left, view.Sprites[s].Top, view.Sprites[s].Selected};
    }
    bool operator==(const Placement& o) const { return tableau == o.tableau && sprites == o.sprites; }
};

class SimonSession {
public:
    // Events between falls come from one stream, events inside falls from another.
    SimonSession(FuzzInput& main, FuzzInput& fall)
        : in_(&main)
        , fallIn_(fall)
    {
        view_.OnProcessMessages = [this] { DuringFall(); };
        view_.OnBoxOpen = [this](const std::string& text) { BoxOpen(text); };
    }

    void Run()
    {
        while (!in_->Empty()) {
            const int suits = game_.SuitsLeft;
            Event();
            reached.suitsRemoved += std::max(suits - game_.SuitsLeft, 0);
        }
        reached.games += view_.Deals;
    }

private:
    enum Op {
        PressPoint,
        PressPoint2,
        PressSlot,
        Move,
        Move2,
        Release,
        Release2,
        ReleaseLost,
        DragTo,
        PlayLegal,
        PlayLegal2,
        Start,
        New,
        GiveUp,
        Tick,
        Resize,
        Answer,
        OpCount
    };

    // One event, then the checks; true when it answers the box it came in.
    bool Event()
    {
        const bool betweenGames = view_.BetweenGames;
        const long deals = view_.Deals;
        const Placement before(game_, view_);
        const bool answer = Dispatch();
        // A Start or New game among the events inside a box deals again.
        if (betweenGames && view_.Deals == deals)
            Require(Placement(game_, view_) == before, "input between games moved a card");
        return answer;
    }

    bool Dispatch()
    {
        const std::uint8_t op = in_->U8() % OpCount;
        if (captured_ >= 0 && !view_.Sprites[captured_].Visible)
            captured_ = -1; // a hidden control loses the pointer
        const int button = in_->U8() % 3;
        switch (op) {
        case PressPoint:
        case PressPoint2: {
            const int x = in_->Coord();
            PressAt(x, in_->Coord(), button);
            break;
        }
        case PressSlot: {
            const std::uint8_t slot = in_->U8() % SlotCount;
            const int x = in_->Coord();
            game_.CardMouseDown(slot, button == 0, x, in_->Coord());
            break;
        }
        case Move:
        case Move2: {
            const int x = in_->Coord();
            const int y = in_->Coord();
            const int slot = captured_ >= 0 ? captured_ : view_.SpriteAt(in_->Coord(), in_->Coord());
            if (slot >= 0)
                game_.CardMouseMove(static_cast<std::uint8_t>(slot), x, y);
            break;
        }
        case Release:
        case Release2: {
            const int x = in_->Coord();
            const int y = in_->Coord();
            const int slot = captured_ >= 0 ? captured_ : in_->U8() % SlotCount;
            game_.CardMouseUp(static_cast<std::uint8_t>(slot), button == 0, x, y);
            if (button == 0)
                captured_ = -1;
            break;
        }
        case ReleaseLost:
            captured_ = -1; // the release went elsewhere: the drag stays open
            break;
        case DragTo: {
            const int from = 1 + in_->U8() % ColumnCount;
            const int depth = in_->U8();
            const int to = 1 + in_->U8() % ColumnCount;
            const int length = game_.ColumnLength[from];
            if (length > 0)
                Drag(game_.Columns[from][depth % length + 1], to);
            break;
        }
        case PlayLegal:
        case PlayLegal2:
            MakeLegalMove(in_->U8());
            break;
        case Start:
            game_.Start();
            break;
        case New:
            game_.NewGame();
            break;
        case GiveUp:
            game_.GiveUp();
            break;
        case Tick: // the timer ticks only while it is on
            if (view_.TimerEnabled)
                game_.Tick();
            break;
        case Resize:
            view_.Width = in_->U16() % (MaxClientWidth + 1);
            view_.Height = in_->U16() % (MaxClientHeight + 1);
            break;
        case Answer:
            Check();
            return true;
        }
        Check();
        return false;
    }

    // A press goes to the topmost shown card under the point, else to the table.
    void PressAt(int x, int y, int button)
    {
        const int slot = view_.SpriteAt(x, y);
        if (slot >= 0) {
            const auto& sprite = view_.Sprites[slot];
            game_.CardMouseDown(static_cast<std::uint8_t>(slot), button == 0, x - sprite.Left, y - sprite.Top);
            if (captured_ < 0)
                captured_ = slot;
        } else if (x >= 0 && y >= 0 && x < view_.Width && y < view_.TableHeight()) {
            game_.ImageTableMouseDown(x, y);
        }
    }

    // Press, move the card's left edge onto the column, release: a whole drag.
    // During a game, with no drag open and no suit falling, the rules alone
    // decide what it does: a move they allow takes the run off its column,
    // any other leaves the tableau as it was.
    void Drag(std::uint8_t slot, int column)
    {
        const bool decided = !view_.BetweenGames && !game_.Dragging && !game_.Falling() && game_.OnTable(slot);
        const bool allowed = decided && Allowed(slot, column);
        const auto [from, depth] = game_.CardLocation[slot];
        const TableauSnapshot before(game_);
        const long deals = view_.Deals;
        const int x = 5, y = 5;
        game_.CardMouseDown(slot, true, x, y);
        const int dx = ColumnLeft(column) - view_.Sprites[slot].Left;
        game_.CardMouseMove(slot, x + dx, y);
        game_.CardMouseUp(slot, true, x + dx, y);
        captured_ = -1;
        if (!decided || view_.Deals != deals) // a win's box can deal again before the drag returns
            return;
        if (allowed)
            Require(game_.ColumnLength[from] == depth - 1, "a move the rules allow was refused");
        else
            Require(TableauSnapshot(game_) == before, "a move the rules forbid was made");
    }

    bool Allowed(std::uint8_t slot, int column)
    {
        for (const LegalMove& m : LegalMoves(game_, Faces()))
            if (m.Slot == slot && m.To == column)
                return true;
        return false;
    }

    std::function<CardFace(std::uint8_t)> Faces()
    {
        return [this](std::uint8_t s) { return view_.Sprites[s].Face; };
    }

    // The k-th move the rules allow.
    void MakeLegalMove(std::uint8_t k)
    {
        const std::vector<LegalMove> moves = LegalMoves(game_, Faces());
        if (!moves.empty()) {
            const LegalMove& m = moves[k % moves.size()];
            Drag(m.Slot, m.To);
        }
    }

    // One pass of the event loop inside a fall: now and then an event, which
    // must leave the tableau exactly as it was.
    void DuringFall()
    {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (fallIn_.Empty() || in_ == &fallIn_)
            return;
        skip_ = fallIn_.U8();
        ++reached.fallEvents;
        const TableauSnapshot before(game_);
        FuzzInput* outer = in_;
        in_ = &fallIn_;
        Event();
        in_ = outer;
        Require(TableauSnapshot(game_) == before, "an event during a fall changed the tableau");
    }

    // A give-up after a win leaves no suit on the table too: the box's text tells the win.
    void BoxOpen(const std::string& text)
    {
        Require(view_.TimerEnabled, "the end-of-game box opened with the idle timer off");
        reached.wins += text == WinMessage;
        if (boxDepth_ >= MaxBoxDepth)
            return;
        ++boxDepth_;
        for (int i = 0; i < MaxEventsInBox && !in_->Empty(); ++i) {
            ++reached.boxEvents;
            if (Event())
                break;
        }
        --boxDepth_;
    }

    void Check()
    {
        Require(game_.GrabbedCard < SlotCount, "GrabbedCard is no card");
        Require(game_.SuitsLeft <= SuitCount, "SuitsLeft out of its range");
        for (int c = 1; c <= ColumnCount; ++c)
            Require(game_.ColumnLength[c] <= MaxDepth, "a column is longer than the deck");
        for (int s = 0; s < SlotCount; ++s) {
            const auto at = game_.CardLocation[s];
            Require(at.Column <= ColumnCount && at.Depth <= MaxDepth, "CardLocation out of its range");
        }
        // Mid-fall the suit is half gone; DuringFall holds the tableau still instead.
        if (game_.Falling())
            return;
        const std::string tableau = CheckTableau(game_, Faces());
        Require(tableau.empty(), tableau.c_str());
        const std::string highlight =
            CheckHighlight(game_, [this](std::uint8_t s) { return view_.Sprites[s].Selected; });
        Require(highlight.empty(), highlight.c_str());
        const std::string places = CheckPlaces(game_, view_);
        Require(places.empty(), places.c_str());
    }

    FuzzInput* in_;
    FuzzInput& fallIn_;
    SessionView view_;
    SimonGame game_{view_};
    int captured_ = -1;
    int skip_ = 0;
    int boxDepth_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::getenv("FUZZ_STATS"))
        std::atexit([] {
            std::fprintf(
                stderr, "simon: %ld games started, %ld suits removed, %ld won, %ld events in falls, %ld inside boxes\n",
                reached.games, reached.suitsRemoved, reached.wins, reached.fallEvents, reached.boxEvents);
        });
    return 0;
}

#ifdef VELMORA_FUZZ_REPLAY
// The main test suite replays the committed inputs through this session and
// asks how far they got, so that a corpus that no longer reaches a win, a fall
// or a box is noticed. Not part of the fuzz build.
extern "C" void SimonFuzzReached(long* wins, long* fallEvents, long* boxEvents)
{
    *wins = reached.wins;
    *fallEvents = reached.fallEvents;
    *boxEvents = reached.boxEvents;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The generator's state, then how many bytes at the end feed the falls.
    FuzzInput header(data, size);
    RandSeed = header.U32();
    const std::size_t headerBytes = std::min<std::size_t>(size, HeaderBytes);
    const std::size_t bodyBytes = size - headerBytes;
    const std::size_t fallBytes = std::min<std::size_t>(header.U16(), bodyBytes);
    const std::size_t mainBytes = bodyBytes - fallBytes;
    FuzzInput main(data + headerBytes, mainBytes);
    FuzzInput fall(data + size - fallBytes, fallBytes);
    SimonSession session(main, fall);
    session.Run();
    return 0;
}
