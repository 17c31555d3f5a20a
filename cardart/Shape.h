// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A point or size in a shape's own integer frame.
struct FramePoint {
    int x;
    int y;
};

// A figure made of ellipses and convex polygons in an integer frame. Parts are
// layered: a later part decides over an earlier one, so a cut part clears what
// lies under it and a part added after a cut fills the gap again. Integer
// arithmetic keeps the rasterised result identical on every machine.
class Shape {
public:
    Shape& AddEllipse(int centreX, int centreY, int radiusX, int radiusY);
    Shape& CutEllipse(int centreX, int centreY, int radiusX, int radiusY);
    Shape& AddPolygon(std::vector<FramePoint> corners);
    Shape& CutPolygon(std::vector<FramePoint> corners);
    // Lays all parts of another shape over this one.
    Shape& Add(const Shape& other);

    bool Contains(int x, int y) const;
    // The box around every part that adds to the shape.
    struct Box {
        FramePoint low, high;
    };
    Box Bounds() const;

private:
    struct Part {
        bool cut;
        bool ellipse;
        int centreX, centreY, radiusX, radiusY;
        std::vector<FramePoint> corners; // convex polygon, either winding
    };

    static bool PartContains(const Part& part, int x, int y);
    std::vector<Part> parts;
};
