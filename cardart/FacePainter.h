// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtCanvas.h"
#include "CardGeometry.h"
#include "FaceGrid.h"
#include "Shape.h"

#include <string_view>

// Court pictures are drawn in the cell's own pixel coordinates with eighth-pixel
// precision: U(35.5) is the middle of pixel column 35.
consteval int U(double pixels)
{
    return static_cast<int>(pixels * 8.0);
}

// Draws the art of one cell, given in the card sheet's pixels, onto a canvas
// through a FaceGrid: shapes at the canvas's own resolution, and what the art
// ties to its pixels (dots, lines, frames, outlines, letters) by the grid's
// rules, one line width for the whole face. At scale 1 every pixel is the one
// the art names.
class FacePainter {
public:
    FacePainter(ArtCanvas& target, const FaceGrid& cellGrid)
        : canvas(target)
        , grid(cellGrid)
    {
    }

    ArtCanvas& Canvas() { return canvas; }
    const FaceGrid& Grid() const { return grid; }

    // A shape given in eighth pixels of the cell (see U).
    void Fill(const Shape& shape, Palette::Index colour);
    // Filled and ringed in black, the way the printed pictures are inked.
    void Inked(const Shape& shape, Palette::Index colour);
    // A bar of whole pixels of the art, inked: one pixel across is a line's
    // width across, as the shafts that figures hold are lines of the art.
    void InkedBar(const PixelRect& art, Palette::Index colour);
    // A shape whose frame of frameSize x frameSize units spans a box of the
    // art; the shape lives as long as the program (a suit sign).
    void FillBox(const Shape& shape, int frameSize, const PixelRect& artBox, bool turned, Palette::Index colour);

    void Dot(int x, int y, Palette::Index colour);
    // A one-pixel line between the centres of two pixels of the art.
    void Line(int x0, int y0, int x1, int y1, Palette::Index colour);
    void FillArea(const PixelRect& art, Palette::Index colour);
    // A one-pixel frame along the outermost pixels of an area of the art.
    void Frame(const PixelRect& art, Palette::Index colour);
    // The rank letters, top-left corner at a pixel of the art.
    void Text(std::string_view text, int left, int top, Palette::Index colour);
    // The device pixels the text covers.
    PixelRect TextBox(std::string_view text, int left, int top) const;

    // These take device pixels, as the grid gives them.
    void ClipTo(const PixelRect& device) { canvas.SetClip(device); }
    void ResetClip() { canvas.ResetClip(); }
    // Copies an area turned half round about the card's centre.
    void CopyTurned(const PixelRect& device) { canvas.CopyTurned(device, grid.TurnSumX(), grid.TurnSumY()); }
    void FlipHorizontally(const PixelRect& device) { canvas.FlipHorizontally(device); }

private:
    Placement CellPlacement() const { return {grid.Card(), CardGeometry::FaceWidth * 8, CardGeometry::FaceHeight * 8}; }

    ArtCanvas& canvas;
    FaceGrid grid;
};
