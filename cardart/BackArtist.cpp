// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackArtist.h"

#include "CardGeometry.h"
#include "FaceArtist.h"

#include <algorithm>
#include <cmath>

using namespace Palette;
using namespace CardGeometry;

namespace {
// Measured in unscaled card pixels: a border of 4 leaves the field columns 4 to 66 and rows 4 to
// 90 of the 71 by 95 face.
constexpr int BorderWidth = 4;
constexpr int LatticeStep = 6;
constexpr PixelRect Field{BorderWidth, BorderWidth, FaceWidth - 2 * BorderWidth, FaceHeight - 2 * BorderWidth};

// A diagonal lattice centred on the card, so that the back looks the same
// either way up: lines a line wide, LatticeStep pixels of the art apart, a gold
// dot in the middle of each diamond.
void DrawLattice(ArtCanvas& canvas, const FaceGrid& grid, const PixelRect& field)
{
    const int width = grid.LineWidth();
    // Doubling a rounded half keeps the step even, so step / 2 is exact and, with one-pixel lines,
    // the dots map onto themselves when the card is turned. A half of 4.5 rounds to 5 and gives a
    // step of 10.
    const int step =
        grid.Unscaled() ? LatticeStep : 2 * std::max(1, int(std::lround(LatticeStep / 2 * grid.Horizontal().k)));
    const int centreX = grid.OriginX() + (grid.Horizontal().face - 1) / 2;
    const int centreY = grid.OriginY() + (grid.Vertical().face - 1) / 2;
    for (int y = field.top; y <= field.Bottom(); ++y) {
        for (int x = field.left; x <= field.Right(); ++x) {
            const int dx = x - centreX;
            const int dy = y - centreY;
            // The remainder of a negative number is negative in C++, so the step is added and the
            // remainder taken again: with step 6, -7 gives -1, then 5.
            const int rising = ((dx + dy) % step + step) % step;
            const int falling = ((dx - dy) % step + step) % step;
            const auto onMiddle = [&](int residue) { return residue >= step / 2 && residue < step / 2 + width; };
            // Lines win over dots, and pixels that match neither test keep the blue already there.
            if (rising < width || falling < width)
                canvas.Set(x, y, White);
            else if (onMiddle(rising) && onMiddle(falling))
                canvas.Set(x, y, Gold);
        }
    }
}

} // namespace

// Paints in layers, each over the last. The blank card must come first because it fills the whole
// cell with white.
void BackArtist::Draw(FacePainter& painter)
{
    FaceArtist::DrawBlankCard(painter);
    // Canvas calls and the clip take this converted rectangle, while the painter's Frame takes
    // unscaled card units.
    const PixelRect field = painter.Grid().Area(Field);
    painter.Canvas().FillRect(field, Blue);
    DrawLattice(painter.Canvas(), painter.Grid(), field);
    painter.Frame({Field.left + 2, Field.top + 2, Field.width - 4, Field.height - 4}, White);

    painter.ClipTo(field);
    // The centre (35.5, 47.5) is half of the 71 by 95 face. The blue ellipse's radii are 3
    // smaller, which leaves a white ring.
    painter.Inked(Shape().AddEllipse(U(CentreX + 0.5), U(CentreY + 0.5), U(12.75), U(16.75)), White);
    painter.Fill(Shape().AddEllipse(U(CentreX + 0.5), U(CentreY + 0.5), U(9.75), U(13.75)), Blue);
    painter.Fill(Shape().AddPolygon({{U(CentreX + 0.5), U(CentreY - 9.5)},
                                     {U(CentreX + 7.5), U(CentreY + 0.5)},
                                     {U(CentreX + 0.5), U(CentreY + 10.5)},
                                     {U(CentreX - 6.5), U(CentreY + 0.5)}}),
                 Gold);
    painter.Fill(Shape().AddPolygon({{U(CentreX + 0.5), U(CentreY - 5.5)},
                                     {U(CentreX + 4.5), U(CentreY + 0.5)},
                                     {U(CentreX + 0.5), U(CentreY + 6.5)},
                                     {U(CentreX - 3.5), U(CentreY + 0.5)}}),
                 Red);
    painter.ResetClip();
}
