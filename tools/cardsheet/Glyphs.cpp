// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include <array>
#include <stdexcept>

namespace {

// Turns a card rank into text and paints it from bitmaps kept as strings. RankText supplies the
// text, TextWidth measures it so that a caller can centre it, and DrawText paints it. The last two
// find each letter through GlyphOf and advance by its width plus LetterSpacing, so the measure and
// the drawing agree. That advance comes from row 0 alone, so all rows of a glyph must be equally
// long.
struct Glyph {
    char letter;
    std::array<std::string_view, Glyphs::GlyphHeight> rows; // '#' marks ink
};

// Holds just the characters RankText can yield; ten is drawn as '1' and '0', and the '1' is only 3
// columns wide.
constexpr std::array<Glyph, 14> Font = {{
    {'A',
     {"...#...", "..###..", "..###..", ".##.##.", ".##.##.", "##...##", "##...##", "#######", "##...##", "##...##"}},
    {'2', {".####.", "##..##", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######", "######"}},
    {'3', {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."}},
    {'4',
     {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "#######", "#######", "....##.", "....##.", "....##."}},
    {'5', {"######", "##....", "##....", "#####.", "##..##", "....##", "....##", "....##", "##..##", ".####."}},
    {'6', {"..###.", ".##...", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {'7', {"######", "######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", ".##..."}},
    {'8', {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {'9', {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.", ".###.."}},
    {'0', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {'1', {".##", "###", ".##", ".##", ".##", ".##", ".##", ".##", ".##", ".##"}},
    {'J', {"..####", "....##", "....##", "....##", "....##", "....##", "....##", "##..##", "##..##", ".####."}},
    {'Q',
     {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##.#.##", "##..##.", ".##.##.", "..##.##"}},
    {'K',
     {"##...##", "##..##.", "##.##..", "####...", "###....", "####...", "##.##..", "##..##.", "##...##", "##...##"}},
}};

const Glyph& GlyphOf(char letter)
{
    for (const Glyph& glyph : Font)
        if (glyph.letter == letter)
            return glyph;
    throw std::invalid_argument("no glyph for this letter");
}

} // namespace

std::string_view Glyphs::RankText(int rank)
{
    static constexpr std::array<std::string_view, 13> texts = {"A", "2", "3",  "4", "5", "6", "7",
                                                               "8", "9", "10", "J", "Q", "K"};
    // Rank 1 gives "A" and 13 gives "K". Rank 0 becomes a huge index in the cast, so at() throws
    // std::out_of_range for it just as for 14.
    return texts.at(std::size_t(rank - 1));
}

int Glyphs::TextWidth(std::string_view text)
{
    int width = 0;
    for (char letter : text)
        width += int(GlyphOf(letter).rows[0].size()) + LetterSpacing;
    // Takes off the gap counted after the last letter: "10" gives (3 + 1) + (6 + 1) - 1 = 10.
    return width - LetterSpacing;
}

void Glyphs::DrawText(Canvas& canvas, std::string_view text, int left, int top, Palette::Index colour)
{
    for (char letter : text) {
        const Glyph& glyph = GlyphOf(letter);
        // Dots are skipped rather than painted, so the ground under the letter stays as it was.
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < int(glyph.rows[std::size_t(row)].size()); ++column)
                if (glyph.rows[std::size_t(row)][std::size_t(column)] == '#')
                    canvas.Set(left + column, top + row, colour);
        left += int(glyph.rows[0].size()) + LetterSpacing;
    }
}
