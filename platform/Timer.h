// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// A window timer. Its ticks come through the event loop, also while the
// window is hidden or a modal box is open. Ticks missed while the loop was
// busy or the timer slowed are never delivered in a burst: the one that is
// due comes, once.
//
// How often it ticks is the platform's choice. A timer owned by a widget
// follows that widget's window: while nobody can see the window (minimised,
// on another workspace, hidden, never shown) it ticks at most once a second,
// as a browser slows the timers of a page nobody looks at, and the moment
// the window is exposed again it is back at its full rate, with the tick
// that is due coming at once. Each tick does the same work however seldom it
// comes. A timer with no owner, or with an owner that is no widget, has no
// window and always ticks at its full rate.
//
// A window whose ticks have nothing to do for a while (a clock that changes
// once a second) puts its next tick off, and slowed timers then tick along
// with it: a slowed tick due before that next tick comes in the same
// wake-up, so that the program wakes once a second, not once for each timer.
class TTimer : public QObject {
    Q_OBJECT
public:
    // The shortest period we let a timer tick at: about one display frame, the
    // same order as what the classic desktop timer delivered for a 1 ms
    // interval. Shorter intervals are raised to it, so two 1 ms timers cost
    // next to nothing instead of burning a core.
    static constexpr int ResolutionMs = 16;
    // The shortest period while the window cannot be seen.
    static constexpr int UnseenPeriodMs = 1000;

    explicit TTimer(QObject* owner = nullptr);

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // The period the timer now ticks at, in milliseconds, as the platform
    // chose it from the interval and whether its window can be seen (while
    // the next tick is put off, the time it was put off by); 0 while it does
    // not tick on its own (disabled, or ticks driven by hand).
    int PeriodMs() const
    {
        if (!timer_.isActive())
            return 0;
        return riding_ ? UnseenPeriodMs : timer_.interval();
    }

    // The next tick comes ms milliseconds from now, to the millisecond,
    // instead of at the period; the ticks after it come at the period again
    // unless a tick puts its successor off in turn. 0 brings the timer back
    // to its period at once. A timer that does not tick at its full rate
    // (slowed, off, or driven by hand) is left as it is.
    void NextTickIn(int ms);

    // Delivers one tick now, as the event loop would.
    void Tick();

    // Tests drive every tick by hand: no timer starts ticking on its own
    // while this is set.
    static void SetManualTicks(bool manual);

private:
    // How long a slowed timer riding along waits past its due tick before
    // it ticks on its own: the put-off ticks it rides on have stopped.
    static constexpr int RideSlackMs = 250;

    void Restart();
    void Timeout();
    void Deliver();
    void SeenChanged(bool seen);
    void TakeSlowedTimersAlong(int nextTickMs);
    void RideAlong(int nextTickMs);

    QTimer timer_;
    QElapsedTimer sinceTick_; // since the last tick the event loop delivered, on its own timer or along another
    unsigned interval_ = 1000;
    bool enabled_ = true;
    bool seen_ = true;            // whether the owner's window can be seen; always, for a timer with no window
    bool slowed_ = false;         // ticking at most once a second, its window unseen
    bool catchUpPending_ = false; // the tick due when the window came back is on its way
    bool putOff_ = false;         // the next tick comes when NextTickIn said, not at the period
    bool putOffByTick_ = false;   // the tick being delivered put its successor off
    bool riding_ = false;         // slowed, ticking along with a put-off timer; its own timer stands by
};
