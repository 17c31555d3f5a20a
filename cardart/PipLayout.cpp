// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipLayout.h"

#include "CardGeometry.h"

#include <stdexcept>

namespace {

using CardGeometry::CentreX;
using CardGeometry::CentreY;

// Three columns and, in the side columns, four evenly spaced rows whose outer
// pair is also used for the three-row cards.
constexpr int ColumnStep = 14;
// Both side columns are measured from the centre, so they stay mirror images if the step changes.
constexpr int LeftColumn = CentreX - ColumnStep;
constexpr int RightColumn = CentreX + ColumnStep;
constexpr int TopRow = 17;
// The half turn sends row y to TurnSumY - y, so the lower rows are derived from the upper ones.
// With a sum of 94, row 17 pairs with row 77.
constexpr int BottomRow = CardGeometry::TurnSumY - TopRow;
// Two inner rows split the height into three steps: (77 - 17) / 3 = 20 gives rows 17, 37, 57 and
// 77.
constexpr int RowStep = (BottomRow - TopRow) / 3;
constexpr int SecondRow = TopRow + RowStep;
// Counted up from the bottom rather than down from SecondRow, so the two remain turned partners
// even if the division leaves a remainder.
constexpr int ThirdRow = BottomRow - RowStep;
// The extra centre pips of 7, 8 and 10 sit halfway between their neighbours.
constexpr int UpperHalfway = (TopRow + CentreY) / 2;
constexpr int LowerHalfway = CardGeometry::TurnSumY - UpperHalfway;
// Midway between the first two side rows: (17 + 37) / 2 = 27, with its partner at 67.
constexpr int UpperBetween = (TopRow + SecondRow) / 2;
constexpr int LowerBetween = CardGeometry::TurnSumY - UpperBetween;

void AddSides(std::vector<PipSpot>& spots, std::initializer_list<int> rows)
{
    for (int row : rows) {
        spots.push_back({LeftColumn, row});
        spots.push_back({RightColumn, row});
    }
}

} // namespace

// Each case yields exactly as many spots as the rank, with the side pips before the centre ones
// where a card has both.
std::vector<PipSpot> PipLayout::For(int rank)
{
    std::vector<PipSpot> spots;
    switch (rank) {
    case 2:
        spots = {{CentreX, TopRow}, {CentreX, BottomRow}};
        break;
    case 3:
        spots = {{CentreX, TopRow}, {CentreX, CentreY}, {CentreX, BottomRow}};
        break;
    case 4:
        AddSides(spots, {TopRow, BottomRow});
        break;
    case 5:
        AddSides(spots, {TopRow, BottomRow});
        spots.push_back({CentreX, CentreY});
        break;
    case 6:
        AddSides(spots, {TopRow, CentreY, BottomRow});
        break;
    case 7:
        AddSides(spots, {TopRow, CentreY, BottomRow});
        // The single extra pip has no partner below, so a seven looks different when turned.
        spots.push_back({CentreX, UpperHalfway});
        break;
    case 8:
        AddSides(spots, {TopRow, CentreY, BottomRow});
        spots.push_back({CentreX, UpperHalfway});
        spots.push_back({CentreX, LowerHalfway});
        break;
    case 9:
        AddSides(spots, {TopRow, SecondRow, ThirdRow, BottomRow});
        spots.push_back({CentreX, CentreY});
        break;
    case 10:
        AddSides(spots, {TopRow, SecondRow, ThirdRow, BottomRow});
        spots.push_back({CentreX, UpperBetween});
        spots.push_back({CentreX, LowerBetween});
        break;
    // Aces and court cards have no layout here and must be drawn another way.
    default:
        throw std::invalid_argument("number cards run from 2 to 10");
    }
    return spots;
}
