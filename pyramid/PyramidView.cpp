// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidView.h"

#include "Board.h"
#include "CardConstants.h"

namespace pyramid {

// Gives a windowless game fixed answers: a card's rank follows from its slot alone, and the height
// is table plus bar.
std::uint8_t HeadlessView::CardRank(std::uint8_t slot)
{
    return SortedRank(slot);
}

int HeadlessView::ClientAreaWidth()
{
    return TableWidth;
}

int HeadlessView::ClientAreaHeight()
{
    return TableHeight + PanelHeight;
}

} // namespace pyramid
