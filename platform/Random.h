// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The one pseudo-random generator of the process. Every deal, every shuffle and
// both idle animations draw from it, in the order the program runs them, so a
// deal depends on every draw made before it. Nothing seeds it from the clock.
extern std::uint32_t RandSeed;

// Advances RandSeed (linear congruential, multiplier 134775813, increment 1,
// modulo 2^32) and returns the high 32 bits of RandSeed * n: a number in
// 0..n-1. Random(1) always gives 0 but still advances the state.
std::uint32_t Random(std::uint32_t n);
