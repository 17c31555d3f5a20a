// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite operations the games lean on: painting a face from the card
// sheet, the inverting highlight, and the deck's shuffle (51 exchanges, two
// faces painted each). The sprites sit on a window that is never shown, as
// those of the Simon window do.
#include "BenchSheet.h"
#include "Card.h"
#include "Form.h"
#include "Random.h"
#include "Trump.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

TForm& HiddenWindow()
{
    static TForm* form = new TForm(QStringLiteral("bench"), 840, 727, clTeal, {});
    return *form;
}

void BM_CardPaintFace(benchmark::State& state)
{
    TCard card(HiddenWindow().Layer(), BenchSheet());
    std::uint8_t i = 0;
    for (auto _ : state) {
        card.Suit = SortedSuit(i);
        card.Rank = SortedRank(i);
        card.PaintFace();
        i = static_cast<std::uint8_t>((i + 1) % 52);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CardPaintFace);

void BM_CardInvert(benchmark::State& state)
{
    TCard card(HiddenWindow().Layer(), BenchSheet());
    card.PaintFace();
    for (auto _ : state)
        card.Invert();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CardInvert);

void BM_TrumpShuffle(benchmark::State& state)
{
    TTrump deck(BenchSheet());
    deck.CreateCards(&HiddenWindow());
    deck.HideAll();
    RandSeed = 0;
    for (auto _ : state)
        deck.Shuffle();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TrumpShuffle);

} // namespace
