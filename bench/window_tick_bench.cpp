// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one timer tick of each game window costs, on the real windows on Qt's
// offscreen platform: the Pyramid window's idle tick (hide check, three draws, one 72 x 96
// copy; the table is repainted every fourth tick) and the clock tick, each
// with the repaint it causes; and the hidden Simon window's tick, with
// whatever it leaves for the event loop (the window is never shown, so
// nothing should be painted).
#include "BenchSheet.h"
#include "FormPyramid.h"
#include "FormSimon.h"
#include "PaintCounter.h"

#include <QCoreApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The clock the Pyramid window reads: one display frame passes per tick.
constexpr std::int64_t FrameMs = 16;
std::int64_t steadyMs = 0;

TFormPyramid& Pyramid()
{
    static TFormPyramid* form = [] {
        auto* f = new TFormPyramid(BenchSheet());
        f->SteadyNowMs = [] { return steadyMs; };
        f->show();
        if (!QTest::qWaitForWindowExposed(f))
            qFatal("the Pyramid window was never exposed");
        f->Timer->Tick(); // the first tick makes the deck and the first deal
        QCoreApplication::processEvents();
        return f;
    }();
    return *form;
}

// Runs what the tick left for the event loop: the repaint of what changed.
void Repaint()
{
    QCoreApplication::processEvents();
}

void ReportPaint(benchmark::State& state, const PaintCounter& table)
{
    const double ticks = static_cast<double>(state.iterations());
    state.counters["table px/tick"] = static_cast<double>(table.Pixels) / ticks;
    state.counters["table paints/tick"] = static_cast<double>(table.Events) / ticks;
}

void BM_PyramidIdleTick(benchmark::State& state)
{
    TFormPyramid& form = Pyramid();
    if (form.Game().GameRunning) {
        state.SkipWithError("a game runs: the idle tick is measured before any game starts");
        return;
    }
    form.Timer->Tick();
    Repaint();
    PaintCounter table(form.ImageTable);
    for (auto _ : state) {
        form.Timer->Tick();
        Repaint();
    }
    ReportPaint(state, table);
}
BENCHMARK(BM_PyramidIdleTick);

void BM_PyramidClockTick(benchmark::State& state)
{
    TFormPyramid& form = Pyramid();
    form.ButtonBeginClick();
    Repaint();
    PaintCounter table(form.ImageTable);
    PaintCounter clock(form.PanelTime);
    for (auto _ : state) {
        steadyMs += FrameMs;
        form.Timer->Tick();
        Repaint();
    }
    ReportPaint(state, table);
    state.counters["clock paints/tick"] = static_cast<double>(clock.Events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PyramidClockTick);

// The repaint of one dropped card's rectangle, and of the whole table for
// comparison, painted at once.
void BM_PyramidTableRepaint(benchmark::State& state)
{
    TFormPyramid& form = Pyramid();
    const QRect area = state.range(0) ? form.ImageTable->rect() : QRect(40, 40, CardWidth, CardHeight);
    for (auto _ : state)
        form.ImageTable->repaint(area);
    state.SetLabel(state.range(0) ? "whole table" : "one card");
}
BENCHMARK(BM_PyramidTableRepaint)->Arg(0)->Arg(1);

// The hidden Simon window: its tick, and whatever it leaves for the event loop.
void BM_SimonTick(benchmark::State& state)
{
    static TFormSimon* simon = new TFormSimon(BenchSheet());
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
