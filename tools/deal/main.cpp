// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-deal SEED [N]: prints the deal the generator makes from state SEED,
// or N consecutive deals from one run, as rows of slots.
#include "PyramidGame.h"
#include "PyramidView.h"
#include "Random.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr int UsageExit = 2;

// Plain decimal digits only, no sign or spaces; nullopt past 4294967295.
std::optional<std::uint32_t> ParseUint32(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

int Usage()
{
    std::fputs("usage: velmora-deal SEED [N]  (SEED 0..4294967295, N a positive count of deals)\n", stderr);
    return UsageExit;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
        return Usage();
    const std::optional<std::uint32_t> seed = ParseUint32(argv[1]);
    std::optional<std::uint32_t> count = 1;
    if (argc == 3)
        count = ParseUint32(argv[2]);
    if (!seed || !count || *count == 0)
        return Usage();

    pyramid::HeadlessView view;
    pyramid::PyramidGame game(view);
    RandSeed = *seed;
    for (std::uint32_t i = 0; i < *count; ++i) {
        game.MakeDeal();
        std::printf("%s%sdraws %u attempts %u\n", i > 0 ? "\n" : "", pyramid::BoardRowsText(game.Board).c_str(),
                    game.DealDraws, game.DealAttempts);
    }
    return 0;
}
