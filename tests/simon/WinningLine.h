// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace simon {

// A winning game on the deck in its creation order (no shuffle): each move
// drags the run that starts at Depth of column From onto column To. The four
// suits complete along the way, the last with the last move.
struct ScriptedMove {
    int From, Depth, To;
};

inline constexpr ScriptedMove WinningLine[] = {
    {8, 8, 9}, {7, 7, 8}, {6, 6, 7},  {5, 5, 6},  {4, 4, 5},  {3, 3, 4},  {2, 2, 3},  {9, 8, 10}, {8, 7, 9},
    {7, 6, 8}, {6, 5, 7}, {5, 4, 6},  {4, 3, 5},  {3, 2, 4},  {1, 1, 2},  {6, 4, 1},  {5, 3, 6},  {2, 1, 3},
    {6, 3, 2}, {5, 2, 6}, {8, 6, 5},  {7, 5, 8},  {1, 1, 7},  {8, 5, 1},  {7, 4, 8},  {2, 1, 7},  {7, 3, 2},
    {6, 2, 7}, {8, 4, 9}, {2, 1, 8},  {8, 3, 2},  {7, 2, 8},  {6, 1, 7},  {10, 8, 6}, {10, 7, 6}, {9, 10, 2},
    {9, 7, 6}, {5, 2, 9}, {9, 6, 10}, {10, 6, 6}, {10, 5, 6}, {2, 7, 6},  {10, 4, 1}, {10, 3, 6}, {10, 2, 2},
    {1, 1, 9}, {9, 5, 1}, {9, 4, 1},  {6, 1, 1},  {4, 2, 1},  {9, 3, 6},  {8, 2, 9},  {9, 2, 2},  {2, 1, 6},
    {3, 1, 4}, {4, 1, 5}, {5, 1, 7},  {7, 1, 8},  {8, 1, 9},  {9, 1, 10}, {10, 1, 1},
};

} // namespace simon
