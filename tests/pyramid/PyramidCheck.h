// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "BoardBrute.h"
#include "PyramidGame.h"

#include <functional>
#include <optional>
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

// What a screen reader must read of the slot's card, worked out from the
// board with nothing shared with the reader: pressable while it is free in a
// game, picked while it is the pick, focused while the table has the focus
// and `under` (the card the cursor's cell holds) is this card.
struct ReadStates {
    bool Pressable = false;
    bool Picked = false;
    bool Focused = false;
};
ReadStates ExpectedReadStates(const PyramidGame& game, int slot, bool tableFocus, std::optional<int> under);

// The free cards as a brute-force reading of the board sees them, in cell order.
using fixture::FreeSlots;

} // namespace pyramid
