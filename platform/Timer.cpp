// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"
#include "WindowSight.h"

#include <QWidget>
#include <algorithm>
#include <set>
#include <utility>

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

void TTimer::Timeout()
{
    sinceTick_.start();
    Tick();
}

void TTimer::Restart()
{
    catchUpPending_ = false;
    if (!enabled_ || interval_ == 0 || manualTicks) {
        timer_.stop();
        return;
    }
    const int full = std::max<int>(static_cast<int>(std::min<unsigned>(interval_, 1u << 30)), ResolutionMs);
    const bool slowed = !seen_ && full < UnseenPeriodMs;
    // Slowed timers tick on the whole second, all of them: the two windows'
    // timers then share one wake-up a second instead of taking one each.
    timer_.setTimerType(slowed ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    timer_.start(slowed ? UnseenPeriodMs : full);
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
    manualTicks = manual;
    for (TTimer* t : AllTimers())
        t->Restart();
}
