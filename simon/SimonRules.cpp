// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimonRules.h"

namespace simon {

bool FollowsInRun(CardFace upper, CardFace lower)
{
    return lower.Suit == upper.Suit && lower.Rank + 1 == upper.Rank;
}

bool IsValidRun(std::span<const CardFace> run)
{
    if (run.empty())
        return false;
    for (std::size_t i = 1; i < run.size(); ++i)
        if (!FollowsInRun(run[i - 1], run[i]))
            return false;
    return true;
}

bool ColumnTakes(int columnLength, std::uint8_t lastRank, std::uint8_t firstRank)
{
    return columnLength == 0 || lastRank == firstRank + 1;
}

int ColumnAtLeftEdge(int left)
{
    const int column = left / ColumnPitch + 1; // C++ division truncates toward zero, as the rule wants
    return column >= 1 && column <= ColumnCount ? column : 0;
}

int ColumnAtBaseX(int x)
{
    const int column = (x + BaseGrip) / ColumnPitch;
    return column >= 1 && column <= ColumnCount ? column : 0;
}

bool EndsWithCompleteSuit(std::span<const CardFace> column)
{
    // Thirteen cards each one rank below the one before, all within 1..13, can only be King..Ace.
    return column.size() >= SuitSize && IsValidRun(column.last(SuitSize));
}

} // namespace simon
