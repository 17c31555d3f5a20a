// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceArtist.h"

#include "CardGeometry.h"
#include "CourtArtist.h"
#include "Glyphs.h"
#include "PipLayout.h"

#include <algorithm>
#include <array>

namespace {

using namespace CardGeometry;

struct SignSize {
    int width;
    int height;
};

// Sizes per suit (clubs, diamonds, hearts, spades); odd, so that each sign has
// a centre pixel and turns onto itself.
constexpr std::array<SignSize, 4> PipSizes = {{{11, 13}, {11, 13}, {11, 11}, {11, 13}}};
constexpr std::array<SignSize, 4> AceSizes = {{{31, 33}, {29, 39}, {31, 31}, {37, 41}}};
struct AceInlay {
    int width;
    int height;
    int top;
    Palette::Index colour;
};
constexpr std::array<AceInlay, 2> SpadeInlays = {{{31, 33, 30, Palette::White}, {27, 28, 32, Palette::Black}}};
constexpr std::array<SignSize, 4> CornerSizes = {{{9, 9}, {9, 11}, {9, 9}, {9, 9}}};

// The index sits in the top-left corner: the rank, then a small sign under it,
// both centred on one column.
constexpr int IndexCentreX = 6;
constexpr int IndexTop = 4;
constexpr int CornerSignTop = IndexTop + 12;
constexpr PixelRect CornerArea{1, 1, 12, 26};

} // namespace

namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.Right(), b.Right()) - left + 1, std::max(a.Bottom(), b.Bottom()) - top + 1};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    return {left, top, std::max(0, std::min(a.Right(), b.Right()) - left + 1),
            std::max(0, std::min(a.Bottom(), b.Bottom()) - top + 1)};
}

} // namespace

void FaceArtist::DrawBlankCard(FacePainter& painter)
{
    painter.Canvas().FillRect(painter.Grid().Cell(), Palette::White);
    painter.Frame({0, 0, FaceWidth, FaceHeight}, Palette::Black);
}

void FaceArtist::DrawSign(FacePainter& painter, Suit suit, int centreX, int centreY, int width, int height, bool turned,
                          Palette::Index colour)
{
    painter.FillBox(SuitShapes::Of(suit), SuitShapes::FrameSize,
                    {centreX - width / 2, centreY - height / 2, width, height}, turned, colour);
}

void FaceArtist::DrawFace(FacePainter& painter, Suit suit, int rank)
{
    DrawBlankCard(painter);
    painter.ClipTo(painter.Grid().Inside({0, 0, FaceWidth, FaceHeight}));
    DrawCorners(painter, suit, rank);
    if (rank == 1)
        DrawAce(painter, suit);
    else if (rank <= 10)
        DrawPips(painter, suit, rank);
    else
        CourtArtist::Draw(painter, suit, rank);
    painter.ResetClip();
}

void FaceArtist::DrawCorners(FacePainter& painter, Suit suit, int rank)
{
    const FaceGrid& grid = painter.Grid();
    const std::string_view text = Glyphs::RankText(rank);
    const int textLeft = IndexCentreX + 1 - (Glyphs::TextWidth(text) + 1) / 2;
    painter.Text(text, textLeft, IndexTop, InkOf(suit));

    const SignSize size = CornerSizes[std::size_t(suit)];
    const int signCentreY = CornerSignTop + size.height / 2;
    DrawSign(painter, suit, IndexCentreX, signCentreY, size.width, size.height, false, InkOf(suit));

    // The bottom-right index is the top-left one turned round, however the
    // grid rounds the letters and the sign: all of both goes across.
    PixelRect corner = grid.Area(CornerArea);
    corner = Union(corner, painter.TextBox(text, textLeft, IndexTop));
    corner = Union(corner,
                   grid.Box({IndexCentreX - size.width / 2, signCentreY - size.height / 2, size.width, size.height}));
    painter.CopyTurned(Intersection(corner, grid.Inside({0, 0, FaceWidth, FaceHeight})));
}

void FaceArtist::DrawPips(FacePainter& painter, Suit suit, int rank)
{
    const SignSize size = PipSizes[std::size_t(suit)];
    for (const PipSpot& spot : PipLayout::For(rank)) {
        // Pips below the middle face the other way, as on a printed card.
        const bool turned = spot.y > CentreY;
        DrawSign(painter, suit, spot.x, spot.y, size.width, size.height, turned, InkOf(suit));
    }
}

void FaceArtist::DrawAce(FacePainter& painter, Suit suit)
{
    const SignSize size = AceSizes[std::size_t(suit)];
    DrawSign(painter, suit, CentreX, CentreY, size.width, size.height, false, InkOf(suit));
    if (suit == Suit::Spades) {
        // The ace of spades is the ornate card of the deck: its body carries a
        // white inlay line.
        for (const AceInlay& inlay : SpadeInlays)
            painter.FillBox(SuitShapes::SpadeBody(), SuitShapes::FrameSize,
                            {CentreX - inlay.width / 2, inlay.top, inlay.width, inlay.height}, false, inlay.colour);
    }
}
