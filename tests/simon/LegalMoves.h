// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SimonGame.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace simon {

// A drag the rules allow: the run from Depth of column From to that column's
// end goes onto column To. Slot is the run's first card, the one to press.
struct LegalMove {
    int From, Depth, To;
    std::uint8_t Slot;
};

// Every move the rules allow on the tableau, worked out from the rules
// themselves and not from the game's own predicates, so that a harness that
// plays them finds a game that refuses one or takes another. A run descends in
// one suit, each card one rank below the one before; an empty column takes any
// run, any other column only one whose first card is one rank below its last,
// whatever the suits. A run never goes onto its own column. The order is fixed:
// columns left to right, within each the runs from the last card alone up,
// and for each run the targets left to right.
std::vector<LegalMove> LegalMoves(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face);

} // namespace simon
