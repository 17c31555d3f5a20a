// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardArt.h"

#include "BackArtist.h"
#include "CardGeometry.h"
#include "FaceArtist.h"

using namespace CardGeometry;

namespace {
constexpr int SuitCount = 4;
constexpr int ExtrasRow = 4;
constexpr int BackColumn = 0;
constexpr int GreenColumn = 1;
} // namespace

ArtCanvas CardArt::Sheet()
{
    // The white ground is what shows in the cells of the last row that nothing is drawn into.
    ArtCanvas sheet(SheetWidth, SheetHeight, Palette::White);
    for (int suit = 0; suit < SuitCount; ++suit) {
        for (int column = 0; column < Columns; ++column) {
            // The grid's origin places the drawing in its cell: suit 2 and column 11 start at
            // (792, 192) and hold rank 12.
            FacePainter painter(sheet, FaceGrid(1.0, column * CardWidth, suit * CardHeight));
            FaceArtist::DrawFace(painter, static_cast<Suit>(suit), column + 1);
        }
    }

    const int extrasTop = ExtrasRow * CardHeight;
    FacePainter back(sheet, FaceGrid(1.0, BackColumn * CardWidth, extrasTop));
    BackArtist::Draw(back);
    // The green block covers the card area with no frame, keeping the white margin.
    sheet.FillRect({GreenColumn * CardWidth, extrasTop, FaceWidth, FaceHeight}, Palette::Green);
    return sheet;
}

// The suit must be 0 to 3, since the cast does not check it and the suit later indexes tables of
// four entries.
ArtCanvas CardArt::Face(int suit, int rank, double scale)
{
    const FaceGrid grid(scale, 0, 0);
    // The canvas is exactly one cell, so the grid starts at (0, 0) and not at a place on the
    // sheet.
    ArtCanvas face(grid.CellWidth(), grid.CellHeight(), Palette::White);
    FacePainter painter(face, grid);
    FaceArtist::DrawFace(painter, static_cast<Suit>(suit), rank);
    return face;
}

ArtCanvas CardArt::Back(double scale)
{
    const FaceGrid grid(scale, 0, 0);
    ArtCanvas back(grid.CellWidth(), grid.CellHeight(), Palette::White);
    FacePainter painter(back, grid);
    BackArtist::Draw(painter);
    return back;
}
