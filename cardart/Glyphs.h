// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtCanvas.h"

#include <string_view>

// The bitmap letters of the rank indices: bold, GlyphHeight pixels tall.
class Glyphs {
public:
    static constexpr int GlyphHeight = 10;
    static constexpr int LetterSpacing = 1;

    static std::string_view RankText(int rank);
    static int TextWidth(std::string_view text);
    static int LetterWidth(char letter);
    // A letter as an outline stretched over a box of device pixels: its
    // pixels with their corners cut where the ink turns and filled where it
    // steps, so that a slope drawn as a staircase of pixels is drawn as the
    // slope, and the letter comes out finer, not blockier, on a finer screen.
    // Drawn into its own pixels, the outline is the bitmap.
    static void DrawOutlined(ArtCanvas& canvas, char letter, const PixelRect& box, Palette::Index colour);
};
