// libFuzzer target for the Pyramid rules. The input is a generator state and
// then a stream of events, each decoded as the window would deliver it: a
// press with any button on any slot (or on one of the free cards, so that
// games get somewhere), the two game buttons, the timer's ticks (which draw
// from the shared generator between games), a resize, and the answer to an
// end-of-game box; while a box is open, further events arrive inside it. The
// whole state is checked after every event.
#include "Deal.h"
#include "FuzzInput.h"
#include "Play.h"
#include "PyramidCheck.h"
#include "PyramidFuzzView.h"
#include "Random.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// How far the inputs get: with FUZZ_STATS set, the counts are printed at exit.
struct Reached {
    long games = 0, wins = 0, losses = 0, boxEvents = 0;
} reached;

constexpr int MaxBoxDepth = 3;        // boxes opened from inside a box
constexpr int MaxEventsInBox = 64;    // then the box is answered anyway
constexpr int MaxWindowWidth = 4000;
constexpr int MaxWindowHeight = 3000;

// Everything the rules keep, as the process starts.
void ResetRules()
{
    std::memset(Board, 0, sizeof(Board));
    std::memset(BoardBackup, 0, sizeof(BoardBackup));
    std::memset(CardPlace, 0, sizeof(CardPlace));
    std::memset(Steps, 0, sizeof(Steps));
    std::memset(OpenList, 0, sizeof(OpenList));
    std::memset(OpenCount, 0, sizeof(OpenCount));
    std::memset(FreeList, 0, sizeof(FreeList));
    FreeCount = 0;
    ClickState = ClickNoGame;
    FirstCard = 0;
    NeededRank = 0;
    CardsLeft = 0;
    StartTime = 0.0;
    StartMonotonicMs = 0;
    GameRunning = false;
    DealDraws = 0;
    DealAttempts = 0;
}

// The Pyramid window's handlers with the rules' view behind them.
class PyramidSession {
public:
    explicit PyramidSession(FuzzInput& in) : in_(in)
    {
        view_.OnMessage = [this](const std::string&) { BoxOpen(); };
        SetPyramidView(&view_);
    }
    ~PyramidSession() { SetPyramidView(nullptr); }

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
            const int n = FreeSlots(slots);
            const std::uint8_t k = in_.U8();
            if (n > 0)
                Press(slots[k % n]);
            break;
        }
        case PressPartner:
            PressAPartner();
            break;
        case Begin: // ButtonBeginClick
            ++reached.games;
            MakeDeckAndFirstDeal();
            MakeDeal();
            StartGame();
            break;
        case Revenge: // ButtonRevengeClick
            ++reached.games;
            MakeDeckAndFirstDeal();
            StartGame();
            break;
        case Tick: // TimerTimer
            if (!GameRunning) {
                MakeDeckAndFirstDeal();
                view_.HideAll();
                // DropRandomFace: a point on the client area, then the face.
                Random(static_cast<std::uint32_t>(width_));
                Random(static_cast<std::uint32_t>(height_));
                Require(Random(CardCount) < CardCount, "the idle face is no card");
            }
            break;
        case Resize:
            width_ = in_.U16() % (MaxWindowWidth + 1);
            height_ = in_.U16() % (MaxWindowHeight + 1);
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
            dealMade_, [this](std::uint8_t s) { return view_.Visible[s]; }, [this](std::uint8_t s) { return view_.Selected[s]; });
        Require(broken.empty(), broken.c_str());
    }

    // The window lets only visible sprites be pressed; a hidden one or a byte
    // that names no card is sent all the same, and must change nothing.
    void Press(std::uint8_t slot)
    {
        if (!dealMade_)
            return; // no sprites before the first tick or click
        ::CardMouseDown(slot);
    }

    // What a player who can add would press next: the partner of the pick, a
    // free King, or the first card of some pair.
    void PressAPartner()
    {
        std::uint8_t slots[CardCount];
        const int n = FreeSlots(slots);
        const std::uint8_t k = in_.U8();
        for (int i = 0; i < n; ++i) {
            const std::uint8_t s = slots[(i + k) % n];
            const int rank = fixture::Rank(s);
            if (ClickState == ClickWaitSecond ? rank == NeededRank : rank == fixture::KingRank || HasPartner(s, slots, n)) {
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

    // CreateDeckAndFirstDeal: the deck comes with the first deal.
    void MakeDeckAndFirstDeal()
    {
        if (dealMade_)
            return;
        dealMade_ = true;
        MakeDeal();
    }

    // The end-of-game box: the game is over before it opens, and the timer and
    // any other input keep coming until the player answers it.
    void BoxOpen()
    {
        Require(!GameRunning, "the end-of-game box opened while the game still runs");
        Require(view_.LastWon == (CardsLeft == 0), "the box tells the wrong result");
        ++(view_.LastWon ? reached.wins : reached.losses);
        if (boxDepth_ >= MaxBoxDepth)
            return;
        ++boxDepth_;
        for (int i = 0; i < MaxEventsInBox && !in_.Empty(); ++i) {
            ++reached.boxEvents;
            if (Event())
                break;
        }
        --boxDepth_;
    }

    FuzzInput& in_;
    PyramidFuzzView view_;
    bool dealMade_ = false;
    int width_ = 840;
    int height_ = 727;
    int boxDepth_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::getenv("FUZZ_STATS"))
        std::atexit([] {
            std::fprintf(stderr, "pyramid: %ld games started, %ld won, %ld lost, %ld events inside boxes\n",
                         reached.games, reached.wins, reached.losses, reached.boxEvents);
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    ResetRules();
    RandSeed = in.U32();
    PyramidSession session(in);
    session.Run();
    return 0;
}
