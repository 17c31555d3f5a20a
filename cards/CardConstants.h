// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "../cardart/CardGeometry.h" // the card art's own sizes: one definition
#include "Colors.h"

#include <cstdint>

// What both games know of a card without knowing about sprites: the size of a
// card sprite and of a card-sheet cell, in pixels, the faces of a deck that
// was never shuffled, where an idle drop lands, and (through Colors.h) the
// colours their tables are painted with. Plain C++, so that the rules place
// and paint cards without Qt.
constexpr int CardWidth = CardGeometry::CardWidth;
constexpr int CardHeight = CardGeometry::CardHeight;

// A deck that was never shuffled shows in slot s suit s div 13 and rank
// s mod 13 + 1: the clubs Ace to King in slots 0..12, then the diamonds, the
// hearts and the spades. The Pyramid deck stays that way all its life.
constexpr std::uint8_t SortedSuit(std::uint8_t slot)
{
    return static_cast<std::uint8_t>(slot / 13);
}
constexpr std::uint8_t SortedRank(std::uint8_t slot)
{
    return static_cast<std::uint8_t>(slot % 13 + 1);
}

// An idle animation's face is centred on the random point it drew: its
// top-left corner lies half a card to the left of the point and above it.
constexpr int FaceLeftAround(int centreX)
{
    return centreX - CardWidth / 2;
}
constexpr int FaceTopAround(int centreY)
{
    return centreY - CardHeight / 2;
}
