// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "CardGeometry.h"
#include "Shape.h"

// Court pictures are drawn in the cell's own pixel coordinates with eighth-pixel
// precision: U(35.5) is the middle of pixel column 35.
consteval int U(double pixels)
{
    return static_cast<int>(pixels * 8.0);
}

// Paints shapes given in eighth pixels of one cell.
class CourtPainter {
public:
    CourtPainter(Canvas& sheet, int cellLeft, int cellTop)
        : canvas(sheet)
        , placement{{cellLeft, cellTop, CardGeometry::FaceWidth, CardGeometry::FaceHeight},
                    CardGeometry::FaceWidth * 8,
                    CardGeometry::FaceHeight * 8}
    {
    }

    void Fill(const Shape& shape, Palette::Index colour) { canvas.FillShape(shape, placement, colour); }
    // Filled and ringed in black, the way the printed pictures are inked.
    void Inked(const Shape& shape, Palette::Index colour)
    {
        canvas.FillShapeOutlined(shape, placement, colour, Palette::Black);
    }
    void Dot(int x, int y, Palette::Index colour)
    {
        canvas.Set(placement.target.left + x, placement.target.top + y, colour);
    }
    void Line(int x0, int y0, int x1, int y1, Palette::Index colour)
    {
        canvas.Line(placement.target.left + x0, placement.target.top + y0, placement.target.left + x1,
                    placement.target.top + y1, colour);
    }

private:
    Canvas& canvas;
    Placement placement;
};
