#pragma once
#include "Card.h"

#include <array>
#include <cstdint>

class TForm;

// The 52 card sprites of one game window. A card is named by its slot 0..51,
// which never changes for a sprite and is its Tag; shuffling exchanges the
// faces that the slots show, never the sprites.
class TTrump {
public:
    std::array<TCard*, 52> Cards{};  // owned by the window they were made on
    std::uint8_t CardIndex[4][14]{}; // [Suit][Rank] -> slot showing that face

    void CreateCards(TForm* window);
    void HideAll();
    void ExchangeCards(std::uint8_t i, std::uint8_t j);
    void Shuffle();
    void SetMouseEvents(const TMouseEvent& down, const TMouseEvent& up, const TMouseMoveEvent& move);
};
