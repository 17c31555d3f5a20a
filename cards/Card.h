// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CardConstants.h"
#include "Controls.h"

#include <cstdint>

class TFormTrump;

// The on-screen picture of one playing card: a 72 x 96 image control with a
// bitmap of its own, painted from the card sheet and highlighted by inverting
// every pixel. Selected follows the highlight as long as only Select and
// Deselect change it.
class TCard : public TImage {
    Q_OBJECT
public:
    // owner: a form's card layer; visible at (0, 0). Its faces come from sheet,
    // which outlives it.
    TCard(QWidget* owner, const TFormTrump& sheet);

    bool FacePainted = false;
    bool Selected = false;
    std::uint8_t Suit = 0; // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    std::uint8_t Rank = 0; // 1 Ace .. 13 King

    void PaintFace();
    void Invert();
    void Select();
    void Deselect();

private:
    const TFormTrump& sheet_;
};
