// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FacePainter.h"
#include "SuitShapes.h"

// Draws one card face into its cell: frame, corner indices, and the pips of a
// number card or the picture of a court card.
class FaceArtist {
public:
    static void DrawFace(FacePainter& painter, Suit suit, int rank);
    // The black frame and white ground that faces and the back share.
    static void DrawBlankCard(FacePainter& painter);
    // The suit sign centred on pixel (centreX, centreY) of the art, in a box of width x height pixels.
    static void DrawSign(FacePainter& painter, Suit suit, int centreX, int centreY, int width, int height, bool turned,
                         Palette::Index colour);
    static Palette::Index InkOf(Suit suit) { return SuitShapes::IsRed(suit) ? Palette::Red : Palette::Black; }

private:
    static void DrawCorners(FacePainter& painter, Suit suit, int rank);
    static void DrawPips(FacePainter& painter, Suit suit, int rank);
    static void DrawAce(FacePainter& painter, Suit suit);
};
