// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"

#include <cstdint>

// The deal generator plays a winning game backwards: it decides the 28
// removals first, then puts them back onto an empty table, last removal first,
// each card on a randomly drawn open cell. Removing Steps 27 down to 0 then
// clears the table, so every deal can be won. Its operations are PyramidGame's
// (Deal.cpp); these are its types and sizes.

namespace pyramid {

// One removal of the winning game: a King alone, or a low card (rank 1..6) and
// the high card (rank 7..12) that brings the pair to 13.
struct DealStep {
    std::uint8_t Card1 = 0;
    std::uint8_t Card2 = EMPTY; // EMPTY in a King's step
    bool operator==(const DealStep&) const = default;
};

constexpr int StepCount = 28;

// The two open lists: cells that are empty, not yet picked, and whose cells
// underneath are all filled. Positions count from 1 up to OpenCount, as in
// the play's free list.
constexpr int PyramidList = 1;
constexpr int StockList = 2;
constexpr int OpenListCapacity = 8; // at most 7 pyramid cells, one per stock column

} // namespace pyramid
