// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"
#include "WindowSight.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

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
    connect(this, &QObject::destroyed, [this] { AllTimers().erase(this); });
    connect(&timer_, &QTimer::timeout, this, &TTimer::Timeout);
    if (auto* widget = qobject_cast<QWidget*>(owner)) {
        TWindowSight* sight = TWindowSight::Of(widget);
        seen_ = sight->Seen();
        connect(sight, &TWindowSight::SeenChanged, this, &TTimer::SeenChanged);
    }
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

void TTimer::Deliver()
{
    sinceTick_.start();
    Tick();
}

void TTimer::Timeout()
{
    const bool rodeAlong = riding_;
    putOffByTick_ = false;
    Deliver();
    if (putOff_ && !putOffByTick_)
        Restart(); // nothing put the next tick off: back at the period
    else if (putOff_)
        TakeSlowedTimersAlong(timer_.remainingTime());
    else if (rodeAlong && riding_)
        Restart(); // the put-off ticks stopped: on the whole second again
}

void TTimer::NextTickIn(int ms)
{
    if (!timer_.isActive() || slowed_)
        return;
    if (ms <= 0) {
        if (putOff_)
            Restart();
        return;
    }
    putOff_ = true;
    putOffByTick_ = true;
    catchUpPending_ = false;
    timer_.setTimerType(Qt::PreciseTimer); // the tick is wanted at its millisecond, and only once
    timer_.start(ms);
}

// Each slowed timer whose tick falls due before this timer's next one ticks
// now, in this wake-up; its own timer then only stands by, should the
// put-off ticks stop.
void TTimer::TakeSlowedTimersAlong(int nextTickMs)
{
    std::vector<QPointer<TTimer>> slowed;
    for (TTimer* t : AllTimers())
        if (t != this && t->slowed_ && t->timer_.isActive())
            slowed.emplace_back(t);
    for (const QPointer<TTimer>& t : slowed)
        if (t)
            t->RideAlong(nextTickMs);
}

void TTimer::RideAlong(int nextTickMs)
{
    const qint64 sinceTick = sinceTick_.isValid() ? sinceTick_.elapsed() : UnseenPeriodMs;
    qint64 dueMs = UnseenPeriodMs - sinceTick;
    if (dueMs <= nextTickMs) {
        Deliver();
        if (!slowed_ || !timer_.isActive())
            return; // the tick changed the timer itself
        dueMs = UnseenPeriodMs;
    }
    riding_ = true;
    timer_.setTimerType(Qt::CoarseTimer);
    timer_.start(static_cast<int>(std::max<qint64>(dueMs, 0)) + RideSlackMs);
}

void TTimer::Restart()
{
    catchUpPending_ = false;
    putOff_ = false;
    riding_ = false;
    slowed_ = false;
    if (!enabled_ || interval_ == 0 || manualTicks) {
        timer_.stop();
        return;
    }
    const int full = std::max<int>(static_cast<int>(std::min<unsigned>(interval_, 1u << 30)), ResolutionMs);
    slowed_ = !seen_ && full < UnseenPeriodMs;
    // Slowed timers tick on the whole second, all of them: the two windows'
    // timers then share one wake-up a second instead of taking one each.
    timer_.setTimerType(slowed_ ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    timer_.start(slowed_ ? UnseenPeriodMs : full);
}

void TTimer::SeenChanged(bool seen)
{
    if (seen_ == seen)
        return;
    seen_ = seen;
    const int slowPeriod = PeriodMs();
    Restart();
    if (!seen || PeriodMs() == 0 || PeriodMs() == slowPeriod)
        return;
    // Back in sight, at the full rate: the tick that is due by now comes at
    // once, on the next pass of the event loop, and the period counts from it.
    if (sinceTick_.isValid() && sinceTick_.elapsed() < PeriodMs())
        return;
    catchUpPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!std::exchange(catchUpPending_, false))
                return; // stopped or restarted meanwhile
            timer_.start();
            Timeout();
        },
        Qt::QueuedConnection);
}

void TTimer::SetManualTicks(bool manual)
{
    // Set before the loop because Restart reads it; clearing it starts each enabled timer on a
    // full new period.
    manualTicks = manual;
    for (TTimer* t : AllTimers())
        t->Restart();
}
