// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtCanvas.h"

// Where the art's pixels land when a face is drawn for a screen's own pixels.
// The art is laid out on the card sheet's grid (a 72 x 96 cell, the card in
// its top-left 71 x 95 pixels); a face for a scale of 1.5 is 108 x 144 device
// pixels, and its card area is the art's 71 x 95 stretched onto a whole
// number of device pixels, so that the face turned by 180 degrees lands on
// itself exactly, as it does on the sheet.
//
// Everything is placed symmetrically about the card's centre, so that what
// the art draws twice, one copy turned (the pips above and below the middle,
// the corner indices), comes out as exact turned copies. What the art draws
// one pixel wide (frames, dots, lines, outlines) is LineWidth() device pixels
// wide, one width for the whole face. At scale 1 every position is the art's
// own.
class FaceGrid {
public:
    // The cell whose top-left device pixel is (originX, originY), at a device scale.
    FaceGrid(double scale, int originX, int originY);

    bool Unscaled() const { return unscaled; }
    int LineWidth() const { return line; }
    int OriginX() const { return originX; }
    int OriginY() const { return originY; }
    int CellWidth() const { return x.cell; }
    int CellHeight() const { return y.cell; }

    // The whole cell, and the card inside it (the frame included).
    PixelRect Cell() const { return {originX, originY, x.cell, y.cell}; }
    PixelRect Card() const { return {originX, originY, x.face, y.face}; }
    // The pixels of an area of the art: its edges mapped one by one.
    PixelRect Area(const PixelRect& art) const;
    // A box of the art (a pip, a sign, a text) as a box of one device size
    // wherever it lies, centred as near as the pixels allow where the art has it.
    PixelRect Box(const PixelRect& art) const;
    // A one-pixel dot of the art: a LineWidth() square.
    PixelRect Dot(int artX, int artY) const { return Box({artX, artY, 1, 1}); }
    // What lies inside a frame drawn around an area of the art.
    PixelRect Inside(const PixelRect& art) const;

    // The device pixel sums of the half turn: (x, y) goes to (TurnSumX() - x, TurnSumY() - y).
    int TurnSumX() const { return 2 * originX + x.face - 1; }
    int TurnSumY() const { return 2 * originY + y.face - 1; }

    // One axis: the art's card extent onto the device's.
    struct Axis {
        int art;  // 71 or 95
        int face; // device pixels of the card
        int cell; // device pixels of the cell
        int line; // device pixels of a one-pixel line
        double k; // device pixels per art pixel inside the card

        int Edge(int artEdge) const;
        // The device size of a box of the art: a line for one pixel, else
        // the size scaled; a box on the card's middle keeps the parity that
        // keeps it there.
        int Size(int artSize, bool onMiddle) const;
        // Where a box of a device size starts, centred as near as the pixels
        // allow on a point of the art, the same on both sides of the middle.
        int Start(double artCentre, int size) const;
        bool OnMiddle(int artStart, int artSize) const { return 2 * artStart + artSize == art; }
    };
    const Axis& Horizontal() const { return x; }
    const Axis& Vertical() const { return y; }

private:
    bool unscaled;
    int line;
    int originX;
    int originY;
    Axis x;
    Axis y;
};
