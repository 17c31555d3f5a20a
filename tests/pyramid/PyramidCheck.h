// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "BoardBrute.h"
#include "PyramidGame.h"

#include <functional>
#include <string>

namespace pyramid {

// The game's state after any event, read from its board itself with nothing
// shared with the play code: each slot in at most one cell and CardPlace
// agreeing; the deal in BoardBackup whole; FreeList exactly the free cells;
// CardsLeft the cards on the board; the pick, the highlight and the sprites
// matching the state; a running game never stuck. Returns "" when all hold,
// else the first thing found broken. dealMade says whether the window has its
// deck (and so a deal); visible and selected read the sprites.
std::string CheckPyramid(const PyramidGame& game, bool dealMade, const std::function<bool(std::uint8_t)>& visible,
                         const std::function<bool(std::uint8_t)>& selected);

// The free cards as a brute-force reading of the board sees them, in cell order.
using fixture::FreeSlots;

} // namespace pyramid
