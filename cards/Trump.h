// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Card.h"

#include <array>
#include <cstdint>
#include <memory>

class TForm;

// The 52 card sprites of one game window. A card is named by its slot 0..51,
// which never changes for a sprite and is its Tag; shuffling exchanges the
// faces that the slots show, never the sprites.
class TTrump {
public:
    std::array<TCard*, 52> Cards{}; // owned by the window they were made on

    void CreateCards(TForm* window);
    // Both windows' idle ticks hide every card sixty times a second, and the
    // cards are nearly always all hidden already: the deck remembers that,
    // so such a call touches none of the 52 sprites.
    void HideAll();
    void ExchangeCards(std::uint8_t i, std::uint8_t j);
    void Shuffle();
    void SetMouseEvents(const TMouseEvent& down, const TMouseEvent& up, const TMouseMoveEvent& move);

private:
    std::shared_ptr<bool> allHidden_ = std::make_shared<bool>(false);
};
