// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtProps.h"

using namespace Palette;

namespace {
// Shafts and blades stand in one column just outside the hand; a shaft is
// that one column of pixels.
constexpr int Shaft = 48;
// The middle of the shaft's column, for shapes with fractional coordinates; bars and dots take the
// column number itself.
constexpr double ShaftX = Shaft + 0.5;
} // namespace

// Draws the prop for a figure whose hand is on the right; CourtArtist mirrors the result for those
// facing left. There is no default case, so a new Prop value draws nothing until it gets a case
// here.
void CourtProps::Draw(FacePainter& painter, const CourtStyle& style)
{
    switch (style.prop) {
    case Prop::Sword:
        Sword(painter);
        break;
    case Prop::Sceptre:
        Sceptre(painter, style);
        break;
    case Prop::Axe:
        Axe(painter);
        break;
    case Prop::Orb:
        Orb(painter, style);
        break;
    case Prop::Flower:
        Flower(painter, style);
        break;
    case Prop::Spear:
        Spear(painter);
        break;
    case Prop::Halberd:
        Halberd(painter);
        break;
    case Prop::Leaf:
        Leaf(painter);
        break;
    }
}

void CourtProps::Sword(FacePainter& painter)
{
    // The blade ends at 36 and the guard is laid over its foot.
    painter.Inked(
        Shape().AddPolygon({{U(47.5), U(36)}, {U(47.5), U(11)}, {U(48.5), U(8.5)}, {U(49.5), U(11)}, {U(49.5), U(36)}}),
        Grey);
    painter.Inked(Shape().AddPolygon({{U(44), U(34)}, {U(53), U(34)}, {U(53), U(35.5)}, {U(44), U(35.5)}}), Gold);
    // The pommel starts at about 41, just below the hand, which ends at 40.3. The hand fills the
    // space between guard and pommel, so no grip is drawn.
    painter.Inked(Shape().AddEllipse(U(ShaftX), U(42.5), U(1.4), U(1.4)), Gold);
}

void CourtProps::Sceptre(FacePainter& painter, const CourtStyle& style)
{
    // Covers rows 15 to 45 and is drawn first, so that the collar, from 14.5 to 16, caps its upper
    // end.
    painter.InkedBar({Shaft, 15, 1, 31}, Gold);
    // A fleur at the top: three leaves over a collar.
    painter.Inked(Shape()
                      .AddEllipse(U(ShaftX), U(11), U(1.6), U(3))
                      .AddEllipse(U(46), U(13), U(1.8), U(1.3))
                      .AddEllipse(U(51), U(13), U(1.8), U(1.3))
                      .AddPolygon({{U(45.5), U(14.5)}, {U(51.5), U(14.5)}, {U(51.5), U(16)}, {U(45.5), U(16)}}),
                  Gold);
    painter.Dot(48, 14, style.accent);
}

void CourtProps::Axe(FacePainter& painter)
{
    painter.InkedBar({Shaft, 9, 1, 37}, Brown);
    // The blade begins at 49.2, just right of the shaft, whose column ends at 49.
    painter.Inked(
        Shape().AddPolygon({{U(49.2), U(12)}, {U(54.5), U(9)}, {U(55.5), U(14.5)}, {U(54.5), U(20)}, {U(49.2), U(17)}}),
        Grey);
}

void CourtProps::Orb(FacePainter& painter, const CourtStyle& style)
{
    // Held up on the palm, so it is drawn over the hand.
    painter.Inked(Shape()
                      .AddPolygon({{U(47), U(26)}, {U(48), U(26)}, {U(48), U(31)}, {U(47), U(31)}})
                      .AddPolygon({{U(45.5), U(27.5)}, {U(49.5), U(27.5)}, {U(49.5), U(28.5)}, {U(45.5), U(28.5)}}),
                  Gold);
    // The ball reaches from 31 to 38: its top meets the foot of the cross, and its bottom overlaps
    // the hand, which begins at 36.7.
    painter.Inked(Shape().AddEllipse(U(47.5), U(34.5), U(3.5), U(3.5)), Gold);
    painter.Line(44, 34, 50, 34, style.accent);
    painter.Line(47, 31, 47, 34, style.accent);
}

void CourtProps::Flower(FacePainter& painter, const CourtStyle& style)
{
    // The stem starts inside the hand, which is painted later and hides its end. The lower petals
    // reach 24.7 and cover its top at row 24.
    painter.Line(48, 38, 50, 24, Green);
    painter.Inked(Shape().AddPolygon({{U(49.5), U(31)}, {U(53.5), U(28)}, {U(52), U(31.5)}}), Green);
    constexpr double centreX = 50.5;
    constexpr double centreY = 20.5;
    // Five petals of radius 2 set round the centre, one above, two beside it and two below.
    painter.Inked(Shape()
                      .AddEllipse(U(centreX), U(centreY - 2.5), U(2), U(2))
                      .AddEllipse(U(centreX + 2.5), U(centreY - 0.5), U(2), U(2))
                      .AddEllipse(U(centreX - 2.5), U(centreY - 0.5), U(2), U(2))
                      .AddEllipse(U(centreX + 1.5), U(centreY + 2.2), U(2), U(2))
                      .AddEllipse(U(centreX - 1.5), U(centreY + 2.2), U(2), U(2)),
                  style.accent);
    // The heart must differ from the petals: the queen of diamonds has gold petals and so gets a
    // red one, the other flowers a gold one.
    painter.Fill(Shape().AddEllipse(U(centreX), U(centreY), U(1.2), U(1.2)), style.accent == Gold ? Red : Gold);
}

void CourtProps::Spear(FacePainter& painter)
{
    painter.InkedBar({Shaft, 14, 1, 32}, Brown);
    // The head reaches down to 15, over the first row of the shaft at 14, so the two join.
    painter.Inked(Shape().AddPolygon({{U(ShaftX), U(7)}, {U(51), U(12)}, {U(ShaftX), U(15)}, {U(46), U(12)}}), Grey);
}

void CourtProps::Halberd(FacePainter& painter)
{
    painter.InkedBar({Shaft, 10, 1, 36}, Brown);
    // Spike, blade and hook form one shape. The spike overlaps the top of the shaft, while the
    // blade and the hook stand 0.2 clear of it on either side.
    painter.Inked(Shape()
                      .AddPolygon({{U(ShaftX), U(7)}, {U(49.5), U(11)}, {U(47.5), U(11)}})
                      .AddPolygon({{U(49.2), U(12)}, {U(54), U(11)}, {U(54), U(18)}, {U(49.2), U(16)}})
                      .AddPolygon({{U(47.8), U(13)}, {U(44.5), U(15)}, {U(47.8), U(15.5)}}),
                  Grey);
}

void CourtProps::Leaf(FacePainter& painter)
{
    // This stalk is short: its last row, 39, lies within the hand, so nothing shows below the
    // grip.
    painter.InkedBar({Shaft, 28, 1, 12}, Brown);
    painter.Inked(Shape()
                      .AddEllipse(U(ShaftX), U(20), U(3.2), U(7))
                      .AddPolygon({{U(ShaftX), U(11)}, {U(50), U(14)}, {U(47), U(14)}}),
                  Green);
    // The vein goes on last, or the green would cover it.
    painter.Line(48, 14, 48, 26, Gold);
}
