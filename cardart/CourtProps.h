// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourtStyles.h"
#include "FacePainter.h"

// The things court figures hold: drawn upright beside the figure's right-hand
// side of the picture, the hand at HandX, HandY.
class CourtProps {
public:
    static constexpr double HandX = 47.5;
    static constexpr double HandY = 38.5;

    static void Draw(FacePainter& painter, const CourtStyle& style);

private:
    static void Sword(FacePainter& painter);
    static void Sceptre(FacePainter& painter, const CourtStyle& style);
    static void Axe(FacePainter& painter);
    static void Orb(FacePainter& painter, const CourtStyle& style);
    static void Flower(FacePainter& painter, const CourtStyle& style);
    static void Spear(FacePainter& painter);
    static void Halberd(FacePainter& painter);
    static void Leaf(FacePainter& painter);
};
