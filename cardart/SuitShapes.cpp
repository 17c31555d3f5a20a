// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuitShapes.h"

#include <array>

const Shape& SuitShapes::Of(Suit suit)
{
    static const std::array<Shape, 4> shapes = {Club(), Diamond(), Heart(), Spade()};
    return shapes[static_cast<int>(suit)];
}

Shape SuitShapes::Heart()
{
    // Two lobes and the lines tangent to them that meet in the point.
    return Shape()
        .AddEllipse(272, 290, 260, 260)
        .AddEllipse(752, 290, 260, 260)
        .AddPolygon({{512, 1010}, {68, 452}, {272, 290}, {752, 290}, {956, 452}});
}

Shape SuitShapes::Diamond()
{
    // Slightly hollow sides read as a diamond rather than a square on its corner.
    return Shape()
        .AddPolygon({{512, 0}, {1024, 512}, {512, 1024}, {0, 512}})
        .CutEllipse(-544, -544, 1180, 1180)
        .CutEllipse(1568, -544, 1180, 1180)
        .CutEllipse(-544, 1568, 1180, 1180)
        .CutEllipse(1568, 1568, 1180, 1180);
}

Shape SuitShapes::Club()
{
    // A stem that flares towards its foot, under three round leaves.
    return Shape()
        .AddPolygon({{470, 480}, {554, 480}, {700, 1020}, {324, 1020}})
        .CutEllipse(250, 800, 210, 260)
        .CutEllipse(774, 800, 210, 260)
        .AddEllipse(512, 250, 245, 245)
        .AddEllipse(262, 600, 245, 245)
        .AddEllipse(762, 600, 245, 245)
        .AddPolygon({{512, 250}, {262, 600}, {762, 600}});
}

const Shape& SuitShapes::SpadeBody()
{
    // A heart upside down.
    static const Shape body = Shape()
                                  .AddEllipse(286, 520, 250, 250)
                                  .AddEllipse(738, 520, 250, 250)
                                  .AddPolygon({{512, 0}, {900, 329}, {738, 520}, {286, 520}, {124, 329}});
    return body;
}

Shape SuitShapes::Spade()
{
    // The body over the same flared stem as the club.
    return Shape()
        .AddPolygon({{470, 560}, {554, 560}, {700, 1020}, {324, 1020}})
        .CutEllipse(250, 840, 210, 230)
        .CutEllipse(774, 840, 210, 230)
        .Add(SpadeBody());
}
