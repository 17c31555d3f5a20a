// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Colours in the 0x00BBGGRR form of the window descriptions (RGB(32,176,32) is 2142240).
using TColor = std::uint32_t;
constexpr TColor RGB(unsigned r, unsigned g, unsigned b)
{
    return (b << 16) | (g << 8) | r;
}
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clGreen = RGB(0, 128, 0);
