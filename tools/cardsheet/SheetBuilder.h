// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

// Lays out the whole card sheet: one row per suit (clubs, diamonds, hearts,
// spades) with ace to king from left to right, then a row holding the back,
// a green block and empty cells.
class SheetBuilder {
public:
    static Canvas Build();
};
