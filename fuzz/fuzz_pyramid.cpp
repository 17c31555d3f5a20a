// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the Pyramid game. The input is a generator state and
// then a stream of events, each handed to a fresh game object as the window
// hands it on: a press with any button on any slot (or on one of the free
// cards, so that games get somewhere), the two game buttons, the timer's ticks
// (which draw from the shared generator between games), a resize, and the
// answer to an end-of-game box; while a box is open, further events arrive
// inside it. The whole state is checked after every event.
#include "FuzzInput.h"
#include "PyramidCheck.h"
#include "PyramidGame.h"
#include "Random.h"
#include "RecordingView.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace pyramid;

// How far the inputs get: with FUZZ_STATS set, the counts are printed at exit.
struct Reached {
    long games = 0, wins = 0, losses = 0, boxEvents = 0;
    long eventsInWinBoxes = 0; // events that arrived while the box of a won game was open
} reached;

constexpr int MaxBoxDepth = 3;     // boxes opened from inside a box
constexpr int MaxEventsInBox = 64; // then the box is answered anyway
constexpr int MaxWindowWidth = 4000;
constexpr int MaxWindowHeight = 3000;
constexpr std::int64_t FrameMs = 16; // the clock moves on one display frame a tick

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
        const std::uint8_t op = in_.U8() % OpCount;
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
            break;
        case Revenge:
            ++reached.games;
            game_.Replay();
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
    }

    // The window lets only visible sprites be pressed; a hidden one or a byte
    // that names no card is sent all the same, and must change nothing.
    void Press(std::uint8_t slot)
    {
        if (!view_.DeckMade)
            return; // no sprites before the first tick or click
        game_.CardMouseDown(slot, true);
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
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::getenv("FUZZ_STATS"))
        std::atexit([] {
            std::fprintf(stderr,
                         "pyramid: %ld games started, %ld won, %ld lost, %ld events inside boxes (%ld after a win)\n",
                         reached.games, reached.wins, reached.losses, reached.boxEvents, reached.eventsInWinBoxes);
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
