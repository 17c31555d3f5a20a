// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourtPainter.h"
#include "CourtStyles.h"

// The things court figures hold: drawn upright beside the figure's right-hand
// side of the picture, the hand at HandX, HandY.
class CourtProps {
public:
    static constexpr double HandX = 47.5;
    static constexpr double HandY = 38.5;

    static void Draw(CourtPainter& painter, const CourtStyle& style);

private:
    static void Sword(CourtPainter& painter);
    static void Sceptre(CourtPainter& painter, const CourtStyle& style);
    static void Axe(CourtPainter& painter);
    static void Orb(CourtPainter& painter, const CourtStyle& style);
    static void Flower(CourtPainter& painter, const CourtStyle& style);
    static void Spear(CourtPainter& painter);
    static void Halberd(CourtPainter& painter);
    static void Leaf(CourtPainter& painter);
};
