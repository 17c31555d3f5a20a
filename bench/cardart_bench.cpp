// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card art drawing all 52 faces for a device scale, as a deck shown on a
// screen of that scale first needs them (each face is then kept): the
// argument is the scale in per cent. The suit signs' shapes at each size are
// kept after the first loop, as they are in the program after its first face.
#include "CardArt.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawAllFaces(benchmark::State& state)
{
    const double scale = double(state.range(0)) / 100.0;
    for (auto _ : state)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                benchmark::DoNotOptimize(CardArt::Face(suit, rank, scale));
}
BENCHMARK(BM_DrawAllFaces)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
