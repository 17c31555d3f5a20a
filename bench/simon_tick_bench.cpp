// What one tick of the hidden Simon window costs, with whatever it leaves for
// the event loop: the window is never shown, so nothing should be painted.
#include "FormSimon.h"
#include "PaintCounter.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The hidden Simon window: its tick, and whatever it leaves for the event loop.
void BM_SimonTick(benchmark::State& state)
{
    static TFormSimon* simon = new TFormSimon;
    simon->TimerStartTimer();
    QCoreApplication::processEvents();
    PaintCounter table(simon->ImageTable);
    for (auto _ : state) {
        simon->TimerStartTimer();
        QCoreApplication::processEvents();
    }
    state.counters["table paints/tick"] = static_cast<double>(table.Events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimonTick);

} // namespace
