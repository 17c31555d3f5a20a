// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackArtist.h"

#include "CardGeometry.h"
#include "CourtPainter.h"
#include "FaceArtist.h"

using namespace Palette;
using namespace CardGeometry;

namespace {
// Paints one card back into a sheet cell from the outside in: blank card, blue field, lattice,
// white inner frame, medallion. Each step paints over part of what came before, so the order
// matters. The medallion goes through CourtPainter, which takes eighth pixels measured from the
// cell's corner.
constexpr int BorderWidth = 4;
constexpr int LatticeStep = 6;
} // namespace

void BackArtist::Draw(Canvas& canvas, int cellLeft, int cellTop)
{
    FaceArtist::DrawBlankCard(canvas, cellLeft, cellTop);
    const PixelRect field{cellLeft + BorderWidth, cellTop + BorderWidth, FaceWidth - 2 * BorderWidth,
                          FaceHeight - 2 * BorderWidth};
    canvas.FillRect(field, Blue);
    // A diagonal lattice centred on the card, so that the back looks the same
    // either way up.
    for (int y = field.top; y <= field.Bottom(); ++y) {
        for (int x = field.left; x <= field.Right(); ++x) {
            const int dx = x - cellLeft - CentreX;
            const int dy = y - cellTop - CentreY;
            // In C++ the remainder of a negative number is not positive, so the step is added and
            // the remainder taken again to land in 0 to 5. For dx = -4, dy = 0 this gives (-4 + 6)
            // % 6 = 2.
            const int rising = ((dx + dy) % LatticeStep + LatticeStep) % LatticeStep;
            const int falling = ((dx - dy) % LatticeStep + LatticeStep) % LatticeStep;
            // Both values are 3 in the middle of a lattice diamond, for instance at dx = 3, dy =
            // 0.
            if (rising == 0 || falling == 0)
                canvas.Set(x, y, White);
            else if (rising == LatticeStep / 2 && falling == LatticeStep / 2)
                canvas.Set(x, y, Gold);
        }
    }
    canvas.FrameRect({field.left + 2, field.top + 2, field.width - 4, field.height - 4}, White);

    canvas.SetClip(field);
    CourtPainter painter(canvas, cellLeft, cellTop);
    // The extra 0.5 aims at the middle of pixel (35, 47), the one pixel the 180 degree turn leaves
    // in place.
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
    canvas.ResetClip();
}
