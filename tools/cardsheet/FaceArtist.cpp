// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceArtist.h"

#include "CardGeometry.h"
#include "CourtArtist.h"
#include "Glyphs.h"
#include "PipLayout.h"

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

void FaceArtist::DrawBlankCard(Canvas& canvas, int cellLeft, int cellTop)
{
    canvas.FillRect({cellLeft, cellTop, CardWidth, CardHeight}, Palette::White);
    canvas.FrameRect({cellLeft, cellTop, FaceWidth, FaceHeight}, Palette::Black);
}

void FaceArtist::DrawSign(Canvas& canvas, Suit suit, int centreX, int centreY, int width, int height, bool turned,
                          Palette::Index colour)
{
    const Placement placement{{centreX - width / 2, centreY - height / 2, width, height},
                              SuitShapes::FrameSize,
                              SuitShapes::FrameSize,
                              turned};
    canvas.FillShape(SuitShapes::Of(suit), placement, colour);
}

void FaceArtist::DrawFace(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank)
{
    DrawBlankCard(canvas, cellLeft, cellTop);
    canvas.SetClip({cellLeft + 1, cellTop + 1, FaceWidth - 2, FaceHeight - 2});
    DrawCorners(canvas, cellLeft, cellTop, suit, rank);
    if (rank == 1)
        DrawAce(canvas, cellLeft, cellTop, suit);
    else if (rank <= 10)
        DrawPips(canvas, cellLeft, cellTop, suit, rank);
    else
        CourtArtist::Draw(canvas, cellLeft, cellTop, suit, rank);
    canvas.ResetClip();
}

void FaceArtist::DrawCorners(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank)
{
    const std::string_view text = Glyphs::RankText(rank);
    const int textLeft = IndexCentreX + 1 - (Glyphs::TextWidth(text) + 1) / 2;
    Glyphs::DrawText(canvas, text, cellLeft + textLeft, cellTop + IndexTop, InkOf(suit));

    const SignSize size = CornerSizes[std::size_t(suit)];
    DrawSign(canvas, suit, cellLeft + IndexCentreX, cellTop + CornerSignTop + size.height / 2, size.width, size.height,
             false, InkOf(suit));

    // The bottom-right index is the top-left one turned round.
    canvas.CopyTurned({cellLeft + CornerArea.left, cellTop + CornerArea.top, CornerArea.width, CornerArea.height},
                      2 * cellLeft + TurnSumX, 2 * cellTop + TurnSumY);
}

void FaceArtist::DrawPips(Canvas& canvas, int cellLeft, int cellTop, Suit suit, int rank)
{
    const SignSize size = PipSizes[std::size_t(suit)];
    for (const PipSpot& spot : PipLayout::For(rank)) {
        // Pips below the middle face the other way, as on a printed card.
        const bool turned = spot.y > CentreY;
        DrawSign(canvas, suit, cellLeft + spot.x, cellTop + spot.y, size.width, size.height, turned, InkOf(suit));
    }
}

void FaceArtist::DrawAce(Canvas& canvas, int cellLeft, int cellTop, Suit suit)
{
    const SignSize size = AceSizes[std::size_t(suit)];
    DrawSign(canvas, suit, cellLeft + CentreX, cellTop + CentreY, size.width, size.height, false, InkOf(suit));
    if (suit == Suit::Spades) {
        // The ace of spades is the ornate card of the deck: its body carries a
        // white inlay line.
        for (const AceInlay& inlay : SpadeInlays) {
            const Placement placement{
                {cellLeft + CentreX - inlay.width / 2, cellTop + inlay.top, inlay.width, inlay.height},
                SuitShapes::FrameSize,
                SuitShapes::FrameSize};
            canvas.FillShape(SuitShapes::SpadeBody(), placement, inlay.colour);
        }
    }
}
