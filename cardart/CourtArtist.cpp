// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtArtist.h"

#include "CardGeometry.h"
#include "CourtProps.h"
#include "FaceArtist.h"

using namespace Palette;
using namespace CardGeometry;

namespace {

constexpr int Jack = 11;
constexpr int Queen = 12;
constexpr int King = 13;

// The panel leaves the corner indices free and is symmetric under the turn.
constexpr PixelRect Panel{12, 5, TurnSumX - 2 * 12 + 1, TurnSumY - 2 * 5 + 1};
// Centre and size of the suit sign in the panel's upper left corner: it covers columns 15 to 23
// and rows 8 to 16.
constexpr int SuitSignX = 19;
constexpr int SuitSignY = 12;
constexpr int SuitSignSize = 9;

} // namespace

// Draws the upper half from back to front, mirrors it if the style asks, then copies it turned
// into the lower half. The rank must be 11 to 13, or the style lookup throws before anything of
// the picture is painted.
void CourtArtist::Draw(FacePainter& painter, Suit suit, int rank)
{
    const CourtStyle& style = CourtStyles::Of(suit, rank);
    // The upper half of the picture: inside the panel's frame, above its middle line.
    const PixelRect inside = painter.Grid().Inside(Panel);
    // The upper half stops just above the middle row, 47 in card units, which the turn maps onto
    // itself and the dividing line fills at the end.
    const int middle = painter.Grid().Dot(Panel.left, CentreY).top;
    const PixelRect upper{inside.left, inside.top, inside.width, middle - inside.top};

    painter.ClipTo(upper);
    DrawRobe(painter, style, rank);
    DrawHead(painter, style, rank);
    DrawHeadwear(painter, style, rank);
    // Shafts pass behind the hand that grips them; an orb rests on the palm.
    if (style.prop == Prop::Orb) {
        DrawArm(painter, style);
        CourtProps::Draw(painter, style);
    } else {
        CourtProps::Draw(painter, style);
        DrawArm(painter, style);
    }
    // Drawn after the figure so that nothing covers it, and before the flip, which carries it to
    // the other upper corner.
    FaceArtist::DrawSign(painter, suit, SuitSignX, SuitSignY, SuitSignSize, SuitSignSize, false,
                         FaceArtist::InkOf(suit));
    // Every figure is drawn with its prop on the right, so facing left is a mirror image. This
    // must come before the turned copy, or the two halves would not match.
    if (style.facesLeft)
        painter.FlipHorizontally(upper);

    // The copy lands below the middle, outside the upper clip, so the clip has to go first. The
    // frame and the middle line follow, over both halves.
    painter.ResetClip();
    painter.CopyTurned(upper);
    painter.Frame(Panel, Black);
    painter.Line(Panel.left, CentreY, Panel.Right(), CentreY, Black);
}

void CourtArtist::DrawRobe(FacePainter& painter, const CourtStyle& style, int rank)
{
    // The robe runs down to 48, past the middle row, so the clip cuts it off and its bottom edge
    // stays out of the picture. The same holds for the front band.
    painter.Inked(
        Shape()
            .AddEllipse(U(28), U(34.5), U(5), U(4))
            .AddEllipse(U(43), U(34.5), U(5), U(4))
            .AddPolygon(
                {{U(27), U(30.5)}, {U(44), U(30.5)}, {U(50), U(35)}, {U(53), U(48)}, {U(18), U(48)}, {U(21), U(35)}}),
        style.robe);
    // Pleats of trim down the skirt of the robe.
    painter.Line(25, 39, 23, 46, style.trim);
    painter.Line(46, 39, 48, 46, style.trim);
    // The front opening of the robe, trimmed with ermine for a king.
    const Palette::Index band = rank == King ? White : style.trim;
    painter.Inked(Shape().AddPolygon({{U(33), U(30)}, {U(38), U(30)}, {U(39.5), U(48)}, {U(31.5), U(48)}}), band);
    if (rank == King) {
        // The ermine spots alternate between columns 34 and 37 to look scattered.
        painter.Dot(34, 35, Black);
        painter.Dot(37, 39, Black);
        painter.Dot(34, 43, Black);
        // An ermine cape over the shoulders.
        painter.Inked(Shape().AddEllipse(U(35.5), U(31.5), U(9), U(3)), White);
        for (int x = 29; x <= 42; x += 4)
            painter.Dot(x, 32, Black);
    } else {
        // Buttons at rows 34, 38, 42 and 46, the last one on the row just above the middle line.
        for (int y = 34; y <= 46; y += 4)
            painter.Dot(35, y, rank == Queen ? style.accent : Black);
    }
}

// Goes over the robe so that head and collar cover its neckline. Hair comes first and the face on
// top of it, leaving a rim of hair: for jack and king, 1.5 at each side and 2.5 above.
void CourtArtist::DrawHead(FacePainter& painter, const CourtStyle& style, int rank)
{
    if (rank == Queen) {
        // Long hair that falls on the shoulders.
        painter.Inked(Shape()
                          .AddEllipse(U(35.5), U(21), U(7.5), U(8))
                          .AddPolygon({{U(28), U(21)}, {U(43), U(21)}, {U(44), U(33)}, {U(27), U(33)}}),
                      style.hair);
    } else {
        painter.Inked(Shape().AddEllipse(U(35.5), U(20.5), U(6.5), U(7.5)), style.hair);
    }
    painter.Inked(Shape().AddEllipse(U(35.5), U(22), U(5), U(6.5)), Skin);
    if (rank == King) {
        // The beard starts at 25 and covers the chin, so the mouth on row 26 has to be drawn after
        // it.
        painter.Inked(Shape().AddPolygon(
                          {{U(31), U(25)}, {U(40), U(25)}, {U(38.5), U(30)}, {U(35.5), U(32.5)}, {U(32.5), U(30)}}),
                      style.hair);
        painter.Line(34, 26, 36, 26, Red);
    } else {
        painter.Dot(35, 26, Red);
        // The queen's mouth takes columns 34 and 35, the jack's only column 35.
        painter.Dot(34, 26, rank == Queen ? Red : Skin);
    }
    painter.Dot(33, 21, Black);
    painter.Dot(37, 21, Black);
    painter.Dot(35, 23, Brown);
    // Collar: ermine for the king, a lace ruff for the queen, plain for the jack.
    if (rank != King) {
        // Lies across the chin, which ends at 28.5, and so comes after the face. The king is left
        // out because his cape is part of the robe, with the beard hanging over it.
        painter.Inked(Shape().AddEllipse(U(35.5), U(30), rank == Queen ? U(6) : U(4.5), U(1.8)), White);
        if (rank == Queen)
            painter.Line(32, 31, 39, 31, style.trim);
    }
}

// Must follow the head, because the band of each crown and the jack's cap cover the top of the
// hair.
void CourtArtist::DrawHeadwear(FacePainter& painter, const CourtStyle& style, int rank)
{
    if (rank == King) {
        // The three points start at 12.5, half a unit below the top of the band, so they join it
        // without a gap.
        painter.Inked(Shape()
                          .AddPolygon({{U(29.5), U(12)}, {U(41.5), U(12)}, {U(41.5), U(15.5)}, {U(29.5), U(15.5)}})
                          .AddPolygon({{U(29.5), U(12.5)}, {U(30.5), U(7)}, {U(33), U(12.5)}})
                          .AddPolygon({{U(33.5), U(12.5)}, {U(35.5), U(6)}, {U(37.5), U(12.5)}})
                          .AddPolygon({{U(38), U(12.5)}, {U(40.5), U(7)}, {U(41.5), U(12.5)}}),
                      Gold);
        painter.Dot(33, 14, style.accent);
        painter.Dot(35, 14, style.accent);
        painter.Dot(38, 14, style.accent);
    } else if (rank == Queen) {
        painter.Inked(Shape()
                          .AddPolygon({{U(30.5), U(12)}, {U(40.5), U(12)}, {U(40.5), U(14.5)}, {U(30.5), U(14.5)}})
                          .AddEllipse(U(31.5), U(11), U(1.2), U(1.2))
                          .AddEllipse(U(35.5), U(10), U(1.5), U(1.5))
                          .AddEllipse(U(39.5), U(11), U(1.2), U(1.2)),
                      Gold);
        painter.Dot(35, 13, style.accent);
    } else {
        // A flat cap with a plume.
        painter.Inked(Shape().AddPolygon({{U(30), U(13)}, {U(33), U(11)}, {U(29), U(6.5)}, {U(26.5), U(7.5)}}), White);
        // The cap is drawn after the plume and hides its foot.
        painter.Inked(Shape()
                          .AddEllipse(U(35.5), U(12.5), U(7.5), U(3))
                          .AddPolygon({{U(28), U(12.5)}, {U(43), U(12.5)}, {U(42), U(15)}, {U(29), U(15)}}),
                      style.accent);
        painter.Line(29, 15, 42, 15, style.trim);
    }
}

// The hand is painted after the sleeve and covers the cuff. The props use fixed coordinates and
// not HandX and HandY, so moving the hand means moving them too.
void CourtArtist::DrawArm(FacePainter& painter, const CourtStyle& style)
{
    painter.Inked(Shape().AddPolygon({{U(41), U(33)}, {U(45), U(31)}, {U(49.5), U(37.5)}, {U(46), U(40.5)}}),
                  style.sleeve);
    painter.Inked(Shape().AddEllipse(U(CourtProps::HandX), U(CourtProps::HandY), U(2), U(1.8)), Skin);
}
