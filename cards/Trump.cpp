// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trump.h"
#include "Form.h"
#include "Shuffle.h"

// Keeps 52 sprites at fixed slots and shuffles by swapping suit and rank between them. CreateCards
// must run before ExchangeCards, Shuffle or SetMouseEvents, which use the slots' pointers
// unchecked.
TTrump::TTrump(const TFormTrump& sheet)
    : sheet_(sheet)
{
}

void TTrump::CreateCards(TForm* window)
{
    for (std::uint8_t i = 0; i < 52; ++i) {
        // A repeated call reuses the sprites and puts back their places and sorted faces.
        if (!Cards[i])
            Cards[i] = new TCard(window->Layer(), sheet_); // owned by the window, destroyed with it
        TCard* card = Cards[i];
        card->SetPos(i * 12, i * 8); // a diagonal fan from the top-left corner
        card->Tag = i;
        card->Suit = SortedSuit(i);
        card->Rank = SortedRank(i);
        card->PaintFace();
    }
}

void TTrump::HideAll()
{
    // Slots are null until CreateCards, so an earlier call hides nothing.
    for (TCard* card : Cards)
        if (card)
            card->Hide();
}

// With i equal to j the face stays the same and is just painted twice.
void TTrump::ExchangeCards(std::uint8_t i, std::uint8_t j)
{
    TCard* a = Cards[i];
    TCard* b = Cards[j];
    const std::uint8_t suit = a->Suit;
    const std::uint8_t rank = a->Rank;
    a->Suit = b->Suit;
    a->Rank = b->Rank;
    b->Suit = suit;
    b->Rank = rank;
    a->PaintFace();
    b->PaintFace();
}

void TTrump::Shuffle()
{
    // Starts from the faces as they stand, so the result also depends on the previous order.
    ShuffleSlots([this](std::uint8_t n, std::uint8_t j) { ExchangeCards(n, j); });
}

void TTrump::SetMouseEvents(const TMouseEvent& down, const TMouseEvent& up, const TMouseMoveEvent& move)
{
    for (TCard* card : Cards) {
        card->OnMouseDown = down;
        card->OnMouseUp = up;
        card->OnMouseMove = move;
    }
}
