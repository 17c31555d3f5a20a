// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtStyles.h"

#include <array>
#include <stdexcept>

namespace {

using namespace Palette;

// Rows: jack, queen, king; columns: clubs, diamonds, hearts, spades. Each suit
// keeps its colours apart from the other suits of the same rank, so no two of
// the twelve pictures look alike.
constexpr std::array<std::array<CourtStyle, 4>, 3> Styles = {{
    {{
        {Red, Gold, Blue, Brown, Blue, Prop::Halberd, false},
        {Green, Red, Gold, Gold, Red, Prop::Spear, true},
        {Blue, Red, Gold, Brown, Red, Prop::Leaf, false},
        {Purple, Gold, Red, Black, Green, Prop::Halberd, true},
    }},
    {{
        {Green, Red, Gold, Black, Red, Prop::Flower, true},
        {Blue, Gold, Red, Brown, Gold, Prop::Flower, false},
        {Red, Gold, Blue, Gold, Red, Prop::Flower, true},
        {Purple, Blue, Gold, Black, Blue, Prop::Sceptre, false},
    }},
    {{
        {Blue, Gold, Red, Brown, Red, Prop::Orb, false},
        {Red, Gold, Blue, Grey, Blue, Prop::Axe, true},
        {Purple, Gold, Red, Gold, Red, Prop::Sword, false},
        {Green, Gold, Blue, Black, Red, Prop::Sceptre, true},
    }},
}};

} // namespace

const CourtStyle& CourtStyles::Of(Suit suit, int rank)
{
    if (rank < 11 || rank > 13)
        throw std::invalid_argument("court ranks are 11 to 13");
    return Styles[std::size_t(rank - 11)][std::size_t(suit)];
}
