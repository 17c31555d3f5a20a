// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Controls.h"
#include "Form.h"

#include <QImage>
#include <QList>
#include <cstdint>

// The never-shown window that holds the card sheet: 13 columns of ranks by
// five rows, the four suits and a row of a back and a green block, 72 x 96
// pixels a cell. Every card face comes out of it.
class TFormTrump : public TForm {
    Q_OBJECT
public:
    TFormTrump();
    TImage* ImageTrump;

    // The cell of suit (0..3) and rank (1..13), pixel for pixel, as a picture
    // of its own that shows the sheet's pixels: the faces of all 104 sprites
    // cost no memory until one is drawn on, which copies its own.
    QImage Face(std::uint8_t suit, std::uint8_t rank) const;
    // The sheet's colour table (its 16 colours), for pictures that only ever
    // receive its faces.
    QList<QRgb> Colours() const;
};
