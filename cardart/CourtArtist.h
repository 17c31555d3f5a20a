// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CourtStyles.h"
#include "FacePainter.h"
#include "SuitShapes.h"

// The pictures of jack, queen and king: a double-ended half-length figure in a
// framed panel, the upper half drawn and the lower half its turned copy.
class CourtArtist {
public:
    static void Draw(FacePainter& painter, Suit suit, int rank);

private:
    static void DrawRobe(FacePainter& painter, const CourtStyle& style, int rank);
    static void DrawHead(FacePainter& painter, const CourtStyle& style, int rank);
    static void DrawHeadwear(FacePainter& painter, const CourtStyle& style, int rank);
    static void DrawArm(FacePainter& painter, const CourtStyle& style);
};
