// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FacePainter.h"

// The card back: a white border round a blue lattice with a medallion.
class BackArtist {
public:
    static void Draw(FacePainter& painter);
};
