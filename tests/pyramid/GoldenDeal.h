// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pyramid::golden {

// The deal made from the generator's state 0, rows 1 to 10 of slots (the
// pyramid's rows of 1 to 7, then the stock's of 8), as
// tests/pyramid/golden/game_golden.py works it out from the rules and checks
// against the worked example: the apex is the Ace of hearts. It takes one
// attempt and 149 draws.
inline constexpr const char* StateZeroDealRows =
    "26\n"
    "30 6\n"
    "34 0 38\n"
    "37 41 47 24\n"
    "23 32 36 33 44\n"
    "4 17 21 2 11 7\n"
    "14 48 35 1 49 12 10\n"
    "29 18 19 50 31 43 15 45\n"
    "39 16 9 51 8 27 22 5\n"
    "28 46 42 13 25 3 40 20\n";
inline constexpr unsigned StateZeroDealDraws = 149;
inline constexpr unsigned StateZeroDealAttempts = 1;

} // namespace pyramid::golden
