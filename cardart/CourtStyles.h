// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Palette.h"
#include "SuitShapes.h"

// What a court figure holds up in its hand.
enum class Prop { Sword, Sceptre, Axe, Orb, Flower, Spear, Halberd, Leaf };

// The look of one court card: clothes, hair, what it holds and which way it faces.
struct CourtStyle {
    Palette::Index robe;
    Palette::Index trim;
    Palette::Index sleeve;
    Palette::Index hair;
    Palette::Index accent; // hat of a jack, jewels of a crown, petals of a flower
    Prop prop;
    bool facesLeft;
};

class CourtStyles {
public:
    // rank 11 jack, 12 queen, 13 king
    static const CourtStyle& Of(Suit suit, int rank);
};
