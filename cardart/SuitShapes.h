// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Shape.h"

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// The four suit signs as geometry in a square frame of FrameSize units, point
// or stem downwards. Every sign is symmetric about the frame's vertical axis.
class SuitShapes {
public:
    static constexpr int FrameSize = 1024;

    static const Shape& Of(Suit suit);
    // The spade without its stem, for the inlay of the ace of spades.
    static const Shape& SpadeBody();
    static bool IsRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

private:
    static Shape Heart();
    static Shape Diamond();
    static Shape Club();
    static Shape Spade();
};
