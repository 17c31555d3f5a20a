// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Card.h"
#include "CardFaces.h"
#include "FormTrump.h"

TCard::TCard(QWidget* owner, const TFormTrump& sheet)
    : TImage(owner)
    , sheet_(sheet)
{
    SetBounds(0, 0, CardWidth, CardHeight);
    Stretch = true;
    OnRescaled = [this] {
        if (FacePainted)
            PaintFace(); // the face drawn afresh for the new scale, highlighted if selected
    };
    Show();
}

void TCard::PaintFace()
{
    // The whole picture becomes the face of (Suit, Rank), which overwrites
    // any highlight: at the game's own pixels the sheet's cell, pixel for
    // pixel; for a screen of another scale, the face the card art draws for
    // its pixels.
    const double scale = HasPicture() ? Canvas().Scale() : DeviceScale();
    if (scale == 1.0)
        SetPicture(sheet_.Face(Suit, Rank));
    else
        SetPicture(CardFaces::Face(Suit, Rank, scale), scale, CardWidth, CardHeight);
    FacePainted = true;
    if (Selected)
        Invert(); // a selected card shows its new face highlighted
}

void TCard::Invert()
{
    TCanvas& canvas = Canvas();
    canvas.Pen.Mode = TPenMode::pmNot;
    canvas.Rectangle(canvas.ClipRect());
}

void TCard::Select()
{
    // A second inversion would restore the plain face, so a selected card is left alone.
    if (!Selected)
        Invert();
    Selected = true;
}

void TCard::Deselect()
{
    if (Selected)
        Invert();
    Selected = false;
}
