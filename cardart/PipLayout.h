// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct PipSpot {
    int x; // centre pixel, cell coordinates
    int y;
};

// The customary places of the pips on the number cards 2 to 10.
class PipLayout {
public:
    static std::vector<PipSpot> For(int rank);
};
