// SPDX-License-Identifier: GPL-3.0-or-later
#include "Card.h"
#include "FormTrump.h"

// Copies a card's face from the shared sheet into its own bitmap and inverts it to mark selection;
// FormTrump must exist before PaintFace.
TCard::TCard(QWidget* owner)
    : TImage(owner)
{
    SetBounds(0, 0, CardWidth, CardHeight);
    Stretch = true;
    Show();
}

void TCard::PaintFace()
{
    // Ranks start at 1, columns at 0: Suit 2, Rank 12 is cut from (792, 192).
    const TRect cell = Bounds((Rank - 1) * CardWidth, Suit * CardHeight, CardWidth, CardHeight);
    TCanvas& canvas = Canvas();
    canvas.CopyRect(canvas.ClipRect(), FormTrump->ImageTrump->Canvas(), cell);
    FacePainted = true;
    if (Selected)
        Invert(); // the copy wiped the highlight; a selected card shows its new face highlighted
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

void TCard::setVisible(bool visible)
{
    if (visible && DeckAllHidden)
        *DeckAllHidden = false;
    TImage::setVisible(visible);
}
