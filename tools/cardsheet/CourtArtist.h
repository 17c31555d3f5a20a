// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "CourtPainter.h"
#include "CourtStyles.h"
#include "SuitShapes.h"

// The pictures of jack, queen and king: a double-ended half-length figure in a
// framed panel, the upper half drawn and the lower half its turned copy.
class CourtArtist {
public:
    static void Draw(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank);

private:
    static void DrawRobe(CourtPainter& painter, const CourtStyle& style, int rank);
    static void DrawHead(CourtPainter& painter, const CourtStyle& style, int rank);
    static void DrawHeadwear(CourtPainter& painter, const CourtStyle& style, int rank);
    static void DrawArm(CourtPainter& painter, const CourtStyle& style);
};
