// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// Holds the rank letters as small bitmaps and draws them as smoothed outlines at any device size.
// A rank becomes a text, whose letters are looked up in a constant table for measuring and for
// drawing. To draw, each device pixel is sampled at several points, each point is mapped back to
// the bitmap, and LetterInk decides whether it lies in the ink after corners are cut and steps
// filled. A letter missing from the table throws, whether it is being measured or drawn.
struct Glyph {
    char letter;
    std::array<std::string_view, Glyphs::GlyphHeight> rows; // '#' marks ink
};

// All rows of a letter must be equally long, since the first row alone gives the width and the
// others are indexed up to it. Widths run from 3 for '1' to 7 for 'A', '4', 'Q' and 'K'.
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

// The reference points into the constant table, so LetterInk can hold on to it.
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
    // Rank 1 is the ace and 13 the king. Rank 0 wraps to a huge index, so at() throws for it just
    // as it does for 14.
    return texts.at(std::size_t(rank - 1));
}

int Glyphs::LetterWidth(char letter)
{
    return int(GlyphOf(letter).rows[0].size());
}

int Glyphs::TextWidth(std::string_view text)
{
    int width = 0;
    for (char letter : text)
        width += LetterWidth(letter) + LetterSpacing;
    // Takes off the gap after the last letter: "10" is 3 + 1 + 6 = 10 pixels. An empty text gives
    // -1.
    return width - LetterSpacing;
}

namespace {

// The ink of a letter in its own pixels, blank outside.
class LetterInk {
public:
    explicit LetterInk(char letter)
        : glyph(GlyphOf(letter))
    {
    }

    int Width() const { return int(glyph.rows[0].size()); }

    // Answering blank outside the bitmap lets Inside ask for neighbours beyond the letter's edge
    // without checks of its own.
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < Width() && y < Glyphs::GlyphHeight
            && glyph.rows[std::size_t(y)][std::size_t(x)] == '#';
    }

    // Whether the point (u, v), in the text's pixels, lies inside the outline.
    // Within half a pixel (by |du| + |dv|) of a pixel's corner, the pixel
    // takes what its two neighbours at that corner say when they agree: a
    // corner sticking out is cut, a step is filled, and two pixels that touch
    // only at that corner are joined.
    bool Inside(double u, double v) const
    {
        const int x = int(std::floor(u));
        const int y = int(std::floor(v));
        // Picks the nearest of the pixel's four corners. For the point (2.9, 3.8) in pixel (2, 3)
        // that is (3, 4), at a distance of 0.1 + 0.2 = 0.3, so the neighbours decide.
        const int cornerX = u - x < 0.5 ? x : x + 1;
        const int cornerY = v - y < 0.5 ? y : y + 1;
        const bool own = At(x, y);
        if (std::abs(u - cornerX) + std::abs(v - cornerY) >= 0.5)
            return own;
        const int otherX = cornerX == x ? x - 1 : x + 1;
        const int otherY = cornerY == y ? y - 1 : y + 1;
        const bool beside = At(otherX, y);
        const bool below = At(x, otherY);
        const bool across = At(otherX, otherY);
        // Ink is cut only when all three other pixels at the corner are blank. A blank is filled
        // only when both side neighbours are ink, which also bridges two pixels that touch
        // diagonally.
        return own ? beside || below || across : beside && below;
    }

private:
    const Glyph& glyph;
};

} // namespace

void Glyphs::DrawOutlined(ArtCanvas& canvas, char letter, const PixelRect& box, Palette::Index colour)
{
    constexpr int Samples = 4; // per side, as the shapes are sampled
    const LetterInk ink(letter);
    // Bitmap pixels per device pixel. The box must not be empty, as its sides are divisors.
    const double stepX = double(ink.Width()) / box.width;
    const double stepY = double(GlyphHeight) / box.height;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            int covered = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel on each axis.
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    covered += ink.Inside((x + (2 * sx + 1) / (2.0 * Samples)) * stepX,
                                          (y + (2 * sy + 1) / (2.0 * Samples)) * stepY);
            // Half coverage, 8 of 16 samples, sets the pixel. At the bitmap's own size only one
            // sample per corner is near enough to change, so ink keeps at least 12 and a blank
            // gains at most 4, which reproduces the bitmap exactly.
            if (2 * covered >= Samples * Samples)
                canvas.Set(box.left + x, box.top + y, colour);
        }
    }
}
