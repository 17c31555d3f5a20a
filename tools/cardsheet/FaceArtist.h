// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "SuitShapes.h"

// Draws one card face into its sheet cell: frame, corner indices, and the
// pips of a number card or the picture of a court card.
class FaceArtist {
public:
    static void DrawFace(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank);
    // The black frame and white ground that faces and the back share.
    static void DrawBlankCard(Canvas& canvas, int cellLeft, int cellTop);
    // The suit sign centred on (centreX, centreY), in a box of width x height pixels.
    static void DrawSign(Canvas& canvas, Suit suit, int centreX, int centreY, int width, int height, bool turned,
                         Palette::Index colour);
    static Palette::Index InkOf(Suit suit) { return SuitShapes::IsRed(suit) ? Palette::Red : Palette::Black; }

private:
    static void DrawCorners(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank);
    static void DrawPips(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank);
    static void DrawAce(Canvas& canvas, int cellLeft, int cellTop, Suit suit);
};
