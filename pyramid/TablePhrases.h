// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "PyramidGame.h"
#include "TableCursor.h"

#include <cstdint>
#include <string>

namespace pyramid {

// What a screen reader says right after a key or an action changed what a
// sighted player sees: one short Japanese phrase, read from the game. The
// window hands each phrase to the player's screen reader.

// The game just before a press: what the press did is told from it and the
// game as the press left it.
struct BeforePress {
    bool GameRunning = false;
    std::uint8_t ClickState = ClickNoGame;
    std::uint8_t FirstCard = 0;
    std::uint8_t CardsLeft = 0;
};
BeforePress Before(const PyramidGame& game);

// A press on the slot's card: picked, pick dropped, taken, or not to be
// taken while cards lie on it; a press that ended the game says so, with the
// time on the clock (its caption, as shown) and, for a loss, the cards left.
// "" for a press that reached no game.
std::string PressPhrase(const PyramidGame& game, const BeforePress& before, std::uint8_t slot,
                        const std::string& clock);
// A new deal, or the same one again.
std::string DealPhrase(const PyramidGame& game, bool replay);
std::string RulesPhrase(bool shown);
// An arrow that found no card that way: the cursor stays, and says why.
std::string EdgePhrase(CursorMove move);
// The cards left, and the time of the game, asked for by the player.
std::string CardsLeftPhrase(const PyramidGame& game);
std::string TimePhrase(const PyramidGame& game, const std::string& clock);
// Whether the slot's card can be taken now, as a card's place is followed by it.
std::string TakeState(const PyramidGame& game, std::uint8_t slot);

} // namespace pyramid
