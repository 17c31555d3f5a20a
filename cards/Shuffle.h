// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Random.h"

#include <cstdint>

// The draws of one shuffle of a 52-card deck: for n from 51 down to 1,
// exchange(n, j) with j := Random(n + 1), so exactly 51 draws with the
// arguments 52, 51, ..., 2. The deck's faces are permuted as they stand; who
// holds the faces (the deck's sprites, a game's view) does the exchanging.
template <typename Exchange>
void ShuffleSlots(Exchange&& exchange)
{
    constexpr std::uint8_t LastSlot = 51;
    for (std::uint8_t n = LastSlot; n >= 1; --n)
        exchange(n, static_cast<std::uint8_t>(Random(n + 1u)));
}
