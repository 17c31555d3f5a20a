// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the Pyramid game. The input is a generator state and
// then a stream of events, each handed to a fresh game object as the window
// hands it on: a press with any button on any slot (or on one of the free
// cards, so that games get somewhere), the two game buttons, the timer's ticks
// (which draw from the shared generator between games), a resize, and the
// answer to an end-of-game box; while a box is open, further events arrive
// inside it. The keyboard's cursor moves among them as the window moves it,
// by the arrows and after each deal and press, and a press on the card under
// it comes as Space does. The whole state is checked after every event: the
// game, the cursor on a card still on the board, and what a screen reader
// reads of every card, both afresh and as the reader's events told it.
#include "FuzzInput.h"
#include "PyramidCheck.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"
#include "TableCursor.h"
#include "TableReader.h"

#include <array>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace pyramid;

// How far the inputs get: with FUZZ_STATS set, the counts are printed at exit.
struct Reached {
    long games = 0, wins = 0, losses = 0, boxEvents = 0;
    long eventsInWinBoxes = 0; // events that arrived while the box of a won game was open
    long cursorEvents = 0;
} reached;

constexpr int MaxBoxDepth = 3;     // boxes opened from inside a box
constexpr int MaxEventsInBox = 64; // then the box is answered anyway
constexpr int MaxWindowWidth = 4000;
constexpr int MaxWindowHeight = 3000;
constexpr std::int64_t FrameMs = 16; // the clock moves on one display frame a tick
// The keyboard's events take the top byte values, so that an input made
// before they were added still means what it meant, but for those bytes.
constexpr std::uint8_t CursorOps = 252; // 252, 255: an arrow; 253: Space; 254: the table's focus in or out

// The reader's events, kept as a screen reader keeps them: each state event
// says that one state of one card flipped.
class HeardView final : public TableReaderView {
public:
    struct Card {
        bool Pressable = false, Picked = false, Focused = false;
    };
    std::array<Card, CardCount> Cards{};

    bool Listening() override { return true; }
    void CardStateChanged(std::uint8_t slot, CardState state) override
    {
        Card& card = Cards[slot];
        bool& flag = state == CardState::Pressable ? card.Pressable
            : state == CardState::Picked           ? card.Picked
                                                   : card.Focused;
        flag = !flag;
    }
    void DescriptionChanged() override {}
    void FocusChanged(std::optional<std::uint8_t>) override {}
};

// A game as the program starts it, on a view of its own, fed the input's events.
class PyramidSession {
public:
    explicit PyramidSession(FuzzInput& in)
        : in_(in)
    {
        view_.DuringMessage = [this] { BoxOpen(); };
    }

    void Run()
    {
        while (!in_.Empty())
            Event();
    }

private:
    enum Op { PressSlot, PressFree, PressFree2, PressPartner, Begin, Revenge, Tick, Resize, Answer, OpCount };

    // Returns true when the event answers an open box.
    bool Event()
    {
        const std::uint8_t byte = in_.U8();
        if (byte >= CursorOps) {
            CursorEvent(byte);
            Check();
            return false;
        }
        const std::uint8_t op = byte % OpCount;
        switch (op) {
        case PressSlot: {
            const std::uint8_t slot = in_.U8(); // any byte: the rules must drop what is no card
            in_.U8();                           // the button: every button picks alike
            Press(slot);
            break;
        }
        case PressFree:
        case PressFree2: {
            std::uint8_t slots[CardCount];
            const int n = FreeSlots(game_.Board, slots);
            const std::uint8_t k = in_.U8();
            if (n > 0)
                Press(slots[k % n]);
            break;
        }
        case PressPartner:
            PressAPartner();
            break;
        case Begin:
            ++reached.games;
            game_.NewGame();
            cursor_.Reset(game_.Board);
            break;
        case Revenge:
            ++reached.games;
            game_.Replay();
            cursor_.Reset(game_.Board);
            break;
        case Tick:
            view_.MonotonicValue += FrameMs;
            game_.Tick();
            break;
        case Resize:
            view_.Width = in_.U16() % (MaxWindowWidth + 1);
            view_.Height = in_.U16() % (MaxWindowHeight + 1);
            break;
        case Answer:
            Check();
            return true;
        }
        Check();
        return false;
    }

    void Check()
    {
        const std::string broken = CheckPyramid(
            game_, view_.DeckMade, [this](std::uint8_t s) { return view_.Visible[s]; },
            [this](std::uint8_t s) { return view_.Selected[s]; });
        Require(broken.empty(), broken.c_str());
        const std::optional<int> under = CursorSlot();
        Require(!cursor_.Active() || under, "the cursor is on a taken card");
        reader_.CursorAt(under);
        reader_.TableFocus(tableFocus_);
        reader_.Update();
        for (int s = 0; s < CardCount; ++s) {
            const ReadStates expected = ExpectedReadStates(game_, s, tableFocus_, under);
            Require(reader_.Pressable(s) == expected.Pressable, "a card reads pressable against the board");
            Require(reader_.Picked(s) == expected.Picked, "a card reads picked against the pick");
            Require(reader_.Focused(s) == expected.Focused, "a card reads focused against the cursor");
            const HeardView::Card& heard = heard_.Cards[static_cast<std::size_t>(s)];
            Require(heard.Pressable == expected.Pressable && heard.Picked == expected.Picked
                        && heard.Focused == expected.Focused,
                    "the reader's events leave a card's states other than they are");
        }
    }

    std::optional<int> CursorSlot() const
    {
        if (!cursor_.Active())
            return std::nullopt;
        const std::uint8_t slot = game_.Board[cursor_.At().Row][cursor_.At().Col];
        return slot == EMPTY ? std::nullopt : std::optional<int>(slot);
    }

    // The window's table keys: an arrow, Space on the card under the cursor,
    // or the focus going to the table or leaving it.
    void CursorEvent(std::uint8_t byte)
    {
        ++reached.cursorEvents;
        switch (byte) {
        case CursorOps + 1:
            if (const std::optional<int> slot = CursorSlot())
                Press(static_cast<std::uint8_t>(*slot));
            break;
        case CursorOps + 2:
            tableFocus_ = !tableFocus_;
            break;
        default: {
            static const CursorMove moves[] = {CursorMove::Up, CursorMove::Down, CursorMove::Left, CursorMove::Right};
            cursor_.Move(moves[in_.U8() % 4], game_.Board);
            break;
        }
        }
    }

    // The window lets only visible sprites be pressed; a hidden one or a byte
    // that names no card is sent all the same, and must change nothing.
    void Press(std::uint8_t slot)
    {
        if (!view_.DeckMade)
            return; // no sprites before the first tick or click
        game_.CardMouseDown(slot, true);
        FollowCursor();
    }

    // After a press, as the window does: a cursor on a taken card moves on,
    // and between games there is none.
    void FollowCursor()
    {
        if (game_.GameRunning)
            cursor_.Follow(game_.Board);
        else
            cursor_.Clear();
    }

    // What a player who can add would press next: the partner of the pick, a
    // free King, or the first card of some pair.
    void PressAPartner()
    {
        std::uint8_t slots[CardCount];
        const int n = FreeSlots(game_.Board, slots);
        const std::uint8_t k = in_.U8();
        for (int i = 0; i < n; ++i) {
            const std::uint8_t s = slots[(i + k) % n];
            const int rank = fixture::Rank(s);
            if (game_.ClickState == ClickWaitSecond ? rank == game_.NeededRank
                                                    : rank == fixture::KingRank || HasPartner(s, slots, n)) {
                Press(s);
                return;
            }
        }
    }

    static bool HasPartner(std::uint8_t s, const std::uint8_t* slots, int n)
    {
        for (int i = 0; i < n; ++i)
            if (fixture::Rank(slots[i]) + fixture::Rank(s) == fixture::PairSum)
                return true;
        return false;
    }

    // The end-of-game box: the game is over before it opens, and the timer and
    // any other input keep coming until the player answers it.
    void BoxOpen()
    {
        Require(!game_.GameRunning, "the end-of-game box opened while the game still runs");
        FollowCursor(); // the window takes the cards out of reach before the box opens
        const bool won = view_.Messages.back().Text == WinMessage;
        Require(won == (game_.CardsLeft == 0), "the box tells the wrong result");
        ++(won ? reached.wins : reached.losses);
        if (boxDepth_ >= MaxBoxDepth)
            return;
        ++boxDepth_;
        for (int i = 0; i < MaxEventsInBox && !in_.Empty(); ++i) {
            ++reached.boxEvents;
            reached.eventsInWinBoxes += won;
            if (Event())
                break;
        }
        --boxDepth_;
    }

    FuzzInput& in_;
    RecordingView view_;
    PyramidGame game_{view_};
    int boxDepth_ = 0;
    TableCursor cursor_;
    bool tableFocus_ = false;
    HeardView heard_;
    TableReader reader_{game_, heard_};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::getenv("FUZZ_STATS"))
        std::atexit([] {
            std::fprintf(stderr,
                         "pyramid: %ld games started, %ld won, %ld lost, %ld events inside boxes (%ld after a win), "
                         "%ld cursor events\n",
                         reached.games, reached.wins, reached.losses, reached.boxEvents, reached.eventsInWinBoxes,
                         reached.cursorEvents);
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    RandSeed = in.U32();
    PyramidSession session(in);
    session.Run();
    return 0;
}

#ifdef VELMORA_FUZZ_REPLAY
// The main test suite replays the committed inputs through this session and
// asks how far they got, so that a corpus that no longer reaches a win, or
// input inside a won game's box, is noticed. Not part of the fuzz build.
extern "C" void PyramidFuzzReached(long* wins, long* eventsInWinBoxes, long* boxEvents)
{
    *wins = reached.wins;
    *eventsInWinBoxes = reached.eventsInWinBoxes;
    *boxEvents = reached.boxEvents;
}
#endif
