// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// A window timer. Its ticks come through the event loop, also while the
// window is hidden or a modal box is open, and a late tick is not made up.
class TTimer : public QObject {
    Q_OBJECT
public:
    // The shortest period we let a timer tick at: about one display frame, the
    // same order as what the classic desktop timer delivered for a 1 ms
    // interval. Shorter intervals are raised to it, so two 1 ms timers cost
    // next to nothing instead of burning a core.
    static constexpr int ResolutionMs = 16;

    explicit TTimer(QObject* owner = nullptr);

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // The period the timer now ticks at, in milliseconds, as the platform
    // chose it from the interval; 0 while it does not tick on its own
    // (disabled, or ticks driven by hand).
    int PeriodMs() const { return timer_.isActive() ? timer_.interval() : 0; }

    // Delivers one tick now, as the event loop would.
    void Tick();

    // Tests drive every tick by hand: no timer starts ticking on its own
    // while this is set.
    static void SetManualTicks(bool manual);

private:
    void Restart();
    QTimer timer_;
    unsigned interval_ = 1000;
    bool enabled_ = true;
};
