// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtCanvas.h"

// The card art, drawn from geometry and bitmap data by plain C++: the card
// sheet the program carries, and any face drawn for a screen's own pixels.
namespace CardArt {

// The whole card sheet: one row per suit (clubs, diamonds, hearts, spades)
// with ace to king from left to right, then a row holding the back, a green
// block and empty cells.
ArtCanvas Sheet();

// The face of suit 0..3 (clubs, diamonds, hearts, spades) and rank 1..13 (ace
// to king), drawn for a device scale: a cell of round(72 x scale) by
// round(96 x scale) pixels. At scale 1 it is the face's cell of the sheet.
ArtCanvas Face(int suit, int rank, double scale);

// The card back, drawn the same way.
ArtCanvas Back(double scale);

} // namespace CardArt
