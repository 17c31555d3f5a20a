// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// Card faces drawn for a screen's own pixels by the card art, made the first
// time a face is wanted at a device scale and kept while that scale is one
// of the last two met: one picture per face and scale, shared by every
// sprite that shows it. Each is 8 bits a pixel over the card sheet's 16
// colours, round(72 x scale) by round(96 x scale) pixels. At scale 1 the
// faces are the card sheet's own cells, which the sheet gives.
class CardFaces {
public:
    // suit 0..3, rank 1..13
    static const QImage& Face(int suit, int rank, double scale);
};
