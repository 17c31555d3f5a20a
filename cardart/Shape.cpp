// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// Builds a figure from an ordered list of ellipses and polygons, each of which either adds ink or
// cuts it away. The building methods append parts and return the shape itself, so calls can be
// chained. Their order matters: where parts overlap, the latest one decides whether a point is
// inside. Bounds looks at the added parts only.
Shape& Shape::AddEllipse(int centreX, int centreY, int radiusX, int radiusY)
{
    parts.push_back({false, true, centreX, centreY, radiusX, radiusY, {}});
    return *this;
}

// Bites only into parts placed before it; a part added later covers the hole again.
Shape& Shape::CutEllipse(int centreX, int centreY, int radiusX, int radiusY)
{
    parts.push_back({true, true, centreX, centreY, radiusX, radiusY, {}});
    return *this;
}

// The corners must form a convex outline, in either direction, because PartContains only checks
// that a point is on one side of every edge. A concave figure needs several parts.
Shape& Shape::AddPolygon(std::vector<FramePoint> corners)
{
    parts.push_back({false, false, 0, 0, 0, 0, std::move(corners)});
    return *this;
}

Shape& Shape::CutPolygon(std::vector<FramePoint> corners)
{
    parts.push_back({true, false, 0, 0, 0, 0, std::move(corners)});
    return *this;
}

// The other shape's cuts come along and also cut what this one already had.
Shape& Shape::Add(const Shape& other)
{
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    return *this;
}

bool Shape::PartContains(const Part& part, int x, int y)
{
    if (part.ellipse) {
        const std::int64_t dx = x - part.centreX;
        const std::int64_t dy = y - part.centreY;
        const std::int64_t rx = part.radiusX;
        const std::int64_t ry = part.radiusY;
        // The ellipse equation multiplied out, which avoids division and counts the rim as inside.
        // With radii 4 and 2, the offset (4, 0) gives 64 <= 64. The products are of fourth degree,
        // hence 64 bits.
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    }
    bool anyPositive = false;
    bool anyNegative = false;
    const std::size_t count = part.corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FramePoint a = part.corners[i];
        const FramePoint b = part.corners[(i + 1) % count];
        // The sign tells on which side of the edge the point lies, and zero means on its line. For
        // a square from (0, 0) to (8, 8), the point (10, 4) gives 32 and then -16, so it is
        // outside.
        const std::int64_t cross = std::int64_t(b.x - a.x) * (y - a.y) - std::int64_t(b.y - a.y) * (x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
        if (anyPositive && anyNegative)
            return false;
    }
    return true;
}

bool Shape::Contains(int x, int y) const
{
    // Searches from the newest part back, so the first hit is the one that counts.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (PartContains(*part, x, y))
            return !part->cut;
    }
    return false;
}

Shape::Box Shape::Bounds() const
{
    Box box{{0, 0}, {0, 0}};
    // The first point replaces the zero box; otherwise the origin would stretch every result. A
    // shape without added parts keeps the zero box.
    bool first = true;
    auto take = [&](int x, int y) {
        if (first) {
            box = {{x, y}, {x, y}};
            first = false;
            return;
        }
        box.low = {std::min(box.low.x, x), std::min(box.low.y, y)};
        box.high = {std::max(box.high.x, x), std::max(box.high.y, y)};
    };
    for (const Part& part : parts) {
        if (part.cut)
            continue; // a cut only takes away
        if (part.ellipse) {
            take(part.centreX - part.radiusX, part.centreY - part.radiusY);
            take(part.centreX + part.radiusX, part.centreY + part.radiusY);
        }
        for (const FramePoint& corner : part.corners)
            take(corner.x, corner.y);
    }
    return box;
}
