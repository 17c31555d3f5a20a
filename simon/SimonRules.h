// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CardConstants.h"

#include <algorithm>
#include <cstdint>
#include <span>

// The Simple Simon rules that need no sprite: the run rule, which column takes
// a run, which column a pixel position names, and the table's geometry.
namespace simon {

constexpr int ColumnCount = 10;
constexpr int MaxDepth = 52; // a column can never hold more than the whole deck
constexpr int SuitSize = 13; // a complete suit, King down to Ace
constexpr int SuitCount = 4;
constexpr int SlotCount = 52;

// The window as designed: a client area of 872 x 677, the table filling it
// above a 41-pixel bar of buttons. The idle animation draws its points over
// the whole client area, the bar included; a suit falls to the table's bottom.
constexpr int DesignClientWidth = 872;
constexpr int DesignClientHeight = 677;
constexpr int PanelHeight = 41;
constexpr int TableHeightOf(int clientHeight)
{
    return std::max(clientHeight - PanelHeight, 0);
}

// Columns stand 80 pixels apart with their cards centred in the strip, which
// leaves 8 pixels between neighbouring cards; each card shows the top 30
// pixels of the one before it.
constexpr int ColumnPitch = 80;
constexpr int ColumnInset = 40;    // Left of column c is ColumnPitch * c - ColumnInset
constexpr int DepthStep = 30;      // Top of depth d is DepthStep * d
constexpr int BaseTop = DepthStep; // a column's base is exactly where its depth 1 card lies

// How far from the table's origin a dragged run's first card can be carried,
// in either direction: far beyond any screen, far within an int.
constexpr int DragReach = 1 << 20;

// A base press is taken as column (x + BaseGrip) div 80: the base of column c
// spans x = 80c - 40 .. 80c + 31, all of which gives c.
constexpr int BaseGrip = 42;

// The table and the empty-column bases; a table press finds a base by its colour.
constexpr TColor TableColor = clTeal;
constexpr TColor BaseColor = clAqua;

struct CardFace {
    std::uint8_t Suit = 0; // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    std::uint8_t Rank = 0; // 1 Ace .. 13 King
    bool operator==(const CardFace&) const = default;
};

constexpr int ColumnLeft(int column)
{
    return ColumnPitch * column - ColumnInset;
}
constexpr int DepthTop(int depth)
{
    return DepthStep * depth;
}

// True when lower may lie on upper inside a run: same suit, one rank lower.
bool FollowsInRun(CardFace upper, CardFace lower);

// A run is valid when each card after the first follows the one before it.
// A single card is a valid run; no cards are no run at all.
bool IsValidRun(std::span<const CardFace> run);

// Whether a column may take a run led by a card of firstRank: an empty column
// takes any run, otherwise its last card must be exactly one rank higher.
// Suits are not compared.
bool ColumnTakes(int columnLength, std::uint8_t lastRank, std::uint8_t firstRank);

// The column whose strip holds a run's left edge: (left div 80) + 1 with the
// division truncating toward zero, so -79..79 is column 1 and 799 column 10.
// 0 when the edge lies beyond the ten strips (-80 or less, 800 or more).
int ColumnAtLeftEdge(int left);

// The column whose base a table press at x lies on, (x + 42) div 80;
// 0 when that names none of the ten columns.
int ColumnAtBaseX(int x);

// Whether the column's cards (depth 1 first) end with King down to Ace of one suit.
bool EndsWithCompleteSuit(std::span<const CardFace> column);

} // namespace simon
