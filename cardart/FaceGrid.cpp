// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGrid.h"

#include "CardGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds an offset from the card's centre to the nearest value on a grid of
// whole numbers (or of halves, `half`), the same way on both sides of the
// centre: whatever lies at +o lands where what lies at -o lands, turned.
double SnapFromCentre(double offset, bool half)
{
    constexpr double Slack = 1e-9; // keeps ties from tipping on the last bit of a product
    const double distance = std::abs(offset) + Slack;
    const double snapped = half ? std::floor(distance) + 0.5 : std::floor(distance + 0.5);
    return offset < 0 ? -snapped : snapped;
}

// The card's extent in device pixels: as near the art's share of the cell as
// leaves a white margin of at least one line, with the parity of a line, so
// that a one-pixel line of the art on the card's middle row or column stays
// on its middle.
int FaceExtent(int cell, int line)
{
    int face = cell - line;
    if ((face - line) % 2 != 0)
        --face;
    return std::max(face, 1);
}

} // namespace

FaceGrid::FaceGrid(double scale, int left, int top)
    : line(std::max(1, int(std::lround(scale))))
    , originX(left)
    , originY(top)
{
    const int cellWidth = std::max(2, int(std::lround(CardGeometry::CardWidth * scale)));
    const int cellHeight = std::max(2, int(std::lround(CardGeometry::CardHeight * scale)));
    const int faceWidth = FaceExtent(cellWidth, line);
    const int faceHeight = FaceExtent(cellHeight, line);
    x = {CardGeometry::FaceWidth, faceWidth, cellWidth, line, double(faceWidth) / CardGeometry::FaceWidth};
    y = {CardGeometry::FaceHeight, faceHeight, cellHeight, line, double(faceHeight) / CardGeometry::FaceHeight};
    unscaled = line == 1 && faceWidth == CardGeometry::FaceWidth && faceHeight == CardGeometry::FaceHeight;
}

int FaceGrid::Axis::Edge(int artEdge) const
{
    const double offset = (artEdge - art / 2.0) * k;
    return int(std::lround(face / 2.0 + SnapFromCentre(offset, face % 2 != 0)));
}

int FaceGrid::Axis::Size(int artSize, bool onMiddle) const
{
    if (artSize == 1)
        return line; // of the card's parity, so a line on the middle stays there
    const double wanted = artSize * k;
    int size = int(std::lround(wanted));
    if (onMiddle && (face - size) % 2 != 0)
        size += wanted >= size ? 1 : -1;
    return std::max(size, 1);
}

int FaceGrid::Axis::Start(double artCentre, int size) const
{
    const double offset = (artCentre - art / 2.0) * k;
    return int(std::lround(face / 2.0 + SnapFromCentre(offset, (face - size) % 2 != 0) - size / 2.0));
}

PixelRect FaceGrid::Area(const PixelRect& art) const
{
    const int left = x.Edge(art.left);
    const int top = y.Edge(art.top);
    return {originX + left, originY + top, x.Edge(art.left + art.width) - left, y.Edge(art.top + art.height) - top};
}

PixelRect FaceGrid::Box(const PixelRect& art) const
{
    const int width = x.Size(art.width, x.OnMiddle(art.left, art.width));
    const int height = y.Size(art.height, y.OnMiddle(art.top, art.height));
    return {originX + x.Start(art.left + art.width / 2.0, width), originY + y.Start(art.top + art.height / 2.0, height),
            width, height};
}

PixelRect FaceGrid::Inside(const PixelRect& art) const
{
    const int left = x.Start(art.left + 0.5, line) + line;
    const int top = y.Start(art.top + 0.5, line) + line;
    const int right = x.Start(art.Right() + 0.5, line);
    const int bottom = y.Start(art.Bottom() + 0.5, line);
    return {originX + left, originY + top, right - left, bottom - top};
}
