// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Controls.h"
#include "Form.h"

// The never-shown window that holds the card sheet: 13 columns of ranks by
// rows of suits, 72 x 96 pixels a cell. Every card face is copied out of it.
class TFormTrump : public TForm {
    Q_OBJECT
public:
    TFormTrump();
    ~TFormTrump() override;
    TImage* ImageTrump;
};

extern TFormTrump* FormTrump;

// The card sheet's colour table (its 16 colours), for pictures that only
// ever receive its faces (the sheet is decoded on first use).
QList<QRgb> SheetColours();
