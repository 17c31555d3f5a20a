// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include <algorithm>
#include <set>

namespace {
bool manualTicks = false;
std::set<TTimer*>& AllTimers()
{
    static std::set<TTimer*> timers;
    return timers;
}
} // namespace

TTimer::TTimer(QObject* owner)
    : QObject(owner)
{
    AllTimers().insert(this);
    // This runs from QObject's destructor, when the timer's own members are already gone, so the
    // pointer serves only as a key.
    connect(this, &QObject::destroyed, [this] { AllTimers().erase(this); });
    connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
    Restart();
}

void TTimer::SetInterval(unsigned ms)
{
    interval_ = ms;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    // An unchanged value leaves the current period running, whereas SetInterval begins a new one
    // even for the same interval.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::Tick()
{
    if (OnTimer)
        OnTimer();
}

void TTimer::Restart()
{
    if (!enabled_ || interval_ == 0 || manualTicks) {
        timer_.stop();
        return;
    }
    // An interval of 1 becomes 16, and the cap at 2^30 keeps the cast to int from going negative.
    timer_.start(std::max<int>(static_cast<int>(std::min<unsigned>(interval_, 1u << 30)), ResolutionMs));
}

void TTimer::SetManualTicks(bool manual)
{
    // Set before the loop because Restart reads it; clearing it starts each enabled timer on a
    // full new period.
    manualTicks = manual;
    for (TTimer* t : AllTimers())
        t->Restart();
}
