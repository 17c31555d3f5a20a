// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePainter.h"

#include "Glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

// Turns positions given in the art's pixels into device pixels through the grid and passes the
// result to the canvas. Free shapes are placed over the whole card or over one grid box, while
// dots, bars, lines and letters take their thickness or spacing from the grid's line width. Bars
// and scaled lines are built from the dots at their ends, and frames are built from lines. Text is
// measured first and then drawn letter by letter. The one state kept between calls is the store of
// rasterised masks in FillBox, which all painters share.
void FacePainter::Fill(const Shape& shape, Palette::Index colour)
{
    canvas.FillShape(shape, CellPlacement(), colour);
}

void FacePainter::Inked(const Shape& shape, Palette::Index colour)
{
    canvas.FillShapeOutlined(shape, CellPlacement(), colour, Palette::Black, grid.LineWidth());
}

// Spans from the dot of the first pixel to the dot of the last, both included. A bar one pixel
// across has both dots in the same place on that axis, so at a line width of 2 it is exactly 2
// device pixels across.
void FacePainter::InkedBar(const PixelRect& art, Palette::Index colour)
{
    const PixelRect first = grid.Dot(art.left, art.top);
    const PixelRect last = grid.Dot(art.Right(), art.Bottom());
    canvas.FillRectOutlined({first.left, first.top, last.Right() - first.left + 1, last.Bottom() - first.top + 1},
                            colour, Palette::Black, grid.LineWidth());
}

void FacePainter::FillBox(const Shape& shape, int frameSize, const PixelRect& artBox, bool turned,
                          Palette::Index colour)
{
    // The suit signs are drawn many times at a few sizes: each size is
    // rasterised once, and where it lies only moves it.
    struct Key {
        // The shape is known by its address alone, so a shape changed after its first drawing
        // would still come out with its old mask.
        const Shape* shape;
        int frameSize, width, height;
        bool turned;
        auto operator<=>(const Key&) const = default;
    };
    static std::map<Key, ArtCanvas::Mask> masks;
    const PixelRect box = grid.Box(artBox);
    const Placement placement{box, frameSize, frameSize, turned};
    // Only the first request for a key inserts an entry and rasterises it. The key holds no
    // position, so equal pips elsewhere on the card reuse the same mask.
    auto [at, added] = masks.try_emplace(Key{&shape, frameSize, box.width, box.height, turned});
    if (added)
        at->second = ArtCanvas::Cover(shape, placement);
    canvas.FillMask(at->second, box.left, box.top, colour);
}

void FacePainter::Dot(int x, int y, Palette::Index colour)
{
    canvas.FillRect(grid.Dot(x, y), colour);
}

void FacePainter::Line(int x0, int y0, int x1, int y1, Palette::Index colour)
{
    if (grid.Unscaled()) {
        canvas.Line(grid.OriginX() + x0, grid.OriginY() + y0, grid.OriginX() + x1, grid.OriginY() + y1, colour);
        return;
    }
    // From one end's dot to the other's, a line's width across its run: as
    // one pixel of the art is one pixel across, a line is LineWidth() across.
    const PixelRect from = grid.Dot(x0, y0);
    const PixelRect to = grid.Dot(x1, y1);
    const int width = grid.LineWidth();
    // Stepping along the longer side of the line moves each slice across by about one pixel at
    // most, which leaves no gaps. An exact diagonal runs along x.
    const bool alongX = std::abs(x1 - x0) >= std::abs(y1 - y0);
    // The ends may come in either order, so the run goes from the lower dot's start to the far
    // edge of the higher one.
    const int runFrom = alongX ? std::min(from.left, to.left) : std::min(from.top, to.top);
    const int runTo = (alongX ? std::max(from.left, to.left) : std::max(from.top, to.top)) + width;
    const double startRun = alongX ? from.left : from.top;
    const double endRun = alongX ? to.left : to.top;
    const double startAcross = alongX ? from.top : from.left;
    const double endAcross = alongX ? to.top : to.left;
    for (int run = runFrom; run < runTo; ++run) {
        // Compares the middle of this slice with the middles of the two end dots. With width 2 and
        // dots starting at 10 and 20, run 10 gives -0.05 and run 21 gives 1.05; clamping keeps
        // both slices level with their dots. Equal ends would divide by zero, so they take 0.
        const double t =
            endRun == startRun ? 0.0 : std::clamp((run - width / 2.0 + 0.5 - startRun) / (endRun - startRun), 0.0, 1.0);
        const int across = int(std::lround(startAcross + t * (endAcross - startAcross)));
        if (alongX)
            canvas.FillRect({run, across, 1, width}, colour);
        else
            canvas.FillRect({across, run, width, 1}, colour);
    }
}

// Neighbouring areas of the art map their shared edge to the same device pixel, so they meet
// without gap or overlap.
void FacePainter::FillArea(const PixelRect& art, Palette::Index colour)
{
    canvas.FillRect(grid.Area(art), colour);
}

// Each side is one line width thick at the same place that FaceGrid::Inside assumes, so the area
// it returns begins right after the frame.
void FacePainter::Frame(const PixelRect& art, Palette::Index colour)
{
    Line(art.left, art.top, art.Right(), art.top, colour);
    Line(art.left, art.Bottom(), art.Right(), art.Bottom(), colour);
    Line(art.left, art.top, art.left, art.Bottom(), colour);
    Line(art.Right(), art.top, art.Right(), art.Bottom(), colour);
}

PixelRect FacePainter::TextBox(std::string_view text, int left, int top) const
{
    const FaceGrid::Axis& across = grid.Horizontal();
    const FaceGrid::Axis& down = grid.Vertical();
    // Starts one gap below zero because the loop adds a gap after every letter, the last included.
    // At scale 1.5, "10" measures 4 + 2 + 9 = 15 device pixels.
    int width = -grid.LineWidth();
    for (char letter : text)
        width += across.Size(Glyphs::LetterWidth(letter), false) + grid.LineWidth();
    const int height = down.Size(Glyphs::GlyphHeight, false);
    return {grid.OriginX() + across.Start(left + Glyphs::TextWidth(text) / 2.0, width),
            grid.OriginY() + down.Start(top + Glyphs::GlyphHeight / 2.0, height), width, height};
}

// The advance must add up the same sizes as TextBox, or the letters would not fill the measured
// box. An unknown letter throws there, before anything is drawn.
void FacePainter::Text(std::string_view text, int left, int top, Palette::Index colour)
{
    // Letter by letter, each its own size wherever it lies, a line's width apart.
    const PixelRect box = TextBox(text, left, top);
    int x = box.left;
    for (char letter : text) {
        const int letterWidth = grid.Horizontal().Size(Glyphs::LetterWidth(letter), false);
        Glyphs::DrawOutlined(canvas, letter, {x, box.top, letterWidth, box.height}, colour);
        x += letterWidth + grid.LineWidth();
    }
}
