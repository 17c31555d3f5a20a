// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

// The card back: a white border round a blue lattice with a medallion.
class BackArtist {
public:
    static void Draw(Canvas& canvas, int cellLeft, int cellTop);
};
