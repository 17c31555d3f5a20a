// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Card.h"

#include <array>
#include <cstdint>

class TForm;
class TFormTrump;

// The 52 card sprites of one game window. A card is named by its slot 0..51,
// which never changes for a sprite and is its Tag; shuffling exchanges the
// faces that the slots show, never the sprites.
class TTrump {
public:
    explicit TTrump(const TFormTrump& sheet); // the card sheet every face comes from; it outlives the deck

    std::array<TCard*, 52> Cards{}; // owned by the window they were made on

    void CreateCards(TForm* window);
    void HideAll();
    void ExchangeCards(std::uint8_t i, std::uint8_t j);
    void Shuffle();
    void SetMouseEvents(const TMouseEvent& down, const TMouseEvent& up, const TMouseMoveEvent& move);

private:
    const TFormTrump& sheet_;
};
