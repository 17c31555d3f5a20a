// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <string_view>

// The bitmap letters of the rank indices: bold, GlyphHeight pixels tall.
class Glyphs {
public:
    static constexpr int GlyphHeight = 10;
    static constexpr int LetterSpacing = 1;

    static std::string_view RankText(int rank);
    static int TextWidth(std::string_view text);
    static void DrawText(Canvas& canvas, std::string_view text, int left, int top, Palette::Index colour);
};
