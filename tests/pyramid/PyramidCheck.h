#pragma once
#include "Board.h"
#include "BoardBrute.h"

#include <functional>
#include <string>

// The Pyramid state after any event, read from the board itself with nothing
// shared with the play code: each slot in at most one cell and CardPlace
// agreeing; the deal in BoardBackup whole; FreeList exactly the free cells;
// CardsLeft the cards on the board; the pick, the highlight and the sprites
// matching the state; a running game never stuck. Returns "" when all hold,
// else the first thing found broken. visible and selected read the sprites.
std::string CheckPyramid(bool dealMade, const std::function<bool(std::uint8_t)>& visible,
                         const std::function<bool(std::uint8_t)>& selected);

// The free cards as a brute-force reading of the board sees them, in cell order.
using fixture::FreeSlots;
