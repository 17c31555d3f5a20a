// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CardConstants.h"
#include "Controls.h"

#include <cstdint>
#include <memory>

// The on-screen picture of one playing card: a 72 x 96 image control with a
// bitmap of its own, painted from the card sheet and highlighted by inverting
// every pixel. Selected follows the highlight as long as only Select and
// Deselect change it.
class TCard : public TImage {
    Q_OBJECT
public:
    explicit TCard(QWidget* owner); // owner: a form's card layer; visible at (0, 0)

    bool FacePainted = false;
    bool Selected = false;
    std::uint8_t Suit = 0; // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    std::uint8_t Rank = 0; // 1 Ace .. 13 King

    void PaintFace();
    void Invert();
    void Select();
    void Deselect();

    // The deck's note that all its cards are hidden, shared with each of its
    // cards; a card that shows clears it, whichever way it is shown.
    std::shared_ptr<bool> DeckAllHidden;
    void setVisible(bool visible) override;
};
