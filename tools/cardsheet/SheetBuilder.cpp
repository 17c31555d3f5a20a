// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetBuilder.h"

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

Canvas SheetBuilder::Build()
{
    Canvas sheet(SheetWidth, SheetHeight, Palette::White);
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int column = 0; column < Columns; ++column)
            FaceArtist::DrawFace(sheet, column * CardWidth, suit * CardHeight, static_cast<Suit>(suit), column + 1);

    const int extrasTop = ExtrasRow * CardHeight;
    BackArtist::Draw(sheet, BackColumn * CardWidth, extrasTop);
    // The green block covers the card area with no frame, keeping the white margin.
    sheet.FillRect({GreenColumn * CardWidth, extrasTop, FaceWidth, FaceHeight}, Palette::Green);
    return sheet;
}
