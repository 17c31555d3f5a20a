// SPDX-License-Identifier: GPL-3.0-or-later
#include "Card.h"
#include "FormTrump.h"

TCard::TCard(QWidget* owner, const TFormTrump& sheet)
    : TImage(owner)
    , sheet_(sheet)
{
    SetBounds(0, 0, CardWidth, CardHeight);
    Stretch = true;
    Show();
}

void TCard::PaintFace()
{
    // The whole picture becomes the sheet's cell of (Suit, Rank), pixel for
    // pixel: a plain copy, which overwrites any highlight.
    SetPicture(sheet_.Face(Suit, Rank));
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
