// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the Pyramid rules run with no window: a deal on its own (dropped
// attempts included), and a whole game replayed from a deal.
#include "PyramidGame.h"
#include "PyramidView.h"
#include "Random.h"

#include <benchmark/benchmark.h>

namespace {

using pyramid::EMPTY, pyramid::HeadlessView, pyramid::PyramidGame, pyramid::StepCount;

// Consecutive deals from one generator run, as the new-game button makes them.
void BM_MakeDeal(benchmark::State& state)
{
    HeadlessView view;
    PyramidGame game(view);
    RandSeed = 0;
    std::uint64_t draws = 0;
    std::uint64_t attempts = 0;
    for (auto _ : state) {
        game.MakeDeal();
        draws += game.DealDraws;
        attempts += game.DealAttempts;
        benchmark::DoNotOptimize(game.Board);
    }
    const double deals = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["draws/deal"] = static_cast<double>(draws) / deals;
    state.counters["attempts/deal"] = static_cast<double>(attempts) / deals;
}
BENCHMARK(BM_MakeDeal);

// StartGame and the 28 removals of the deal's winning order, pressed as the
// window would pass them on.
void BM_ReplayGame(benchmark::State& state)
{
    HeadlessView view;
    PyramidGame game(view);
    RandSeed = 0;
    game.MakeDeal();
    for (auto _ : state) {
        game.StartGame();
        for (int i = StepCount - 1; i >= 0; --i) {
            game.CardMouseDown(game.Steps[i].Card1, true);
            if (game.Steps[i].Card2 != EMPTY)
                game.CardMouseDown(game.Steps[i].Card2, true);
        }
        if (game.CardsLeft != 0 || game.GameRunning) {
            state.SkipWithError("the replayed game was not won");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayGame);

} // namespace
