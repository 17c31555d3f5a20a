// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The sheet is a 16-colour picture. Its artwork uses the first ten entries;
// the last six only fill the table and never appear in a pixel.
namespace Palette {

using Index = std::uint8_t;

constexpr Index Black = 0;
constexpr Index White = 1;
constexpr Index Red = 2;
constexpr Index Green = 3;
constexpr Index Blue = 4;
constexpr Index Gold = 5;
constexpr Index Skin = 6;
constexpr Index Brown = 7;
constexpr Index Grey = 8;
constexpr Index Purple = 9;

constexpr int UsedColours = 10;
constexpr int TableSize = 16;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr std::array<Rgb, TableSize> Table = {{
    {0, 0, 0},       // Black: frames, black suits, outlines
    {255, 255, 255}, // White: card ground
    {208, 0, 0},     // Red: red suits, clothes
    {0, 128, 0},     // Green: the green block, clothes, leaves
    {16, 64, 176},   // Blue: card back, clothes
    {248, 200, 16},  // Gold: crowns, trims
    {252, 212, 168}, // Skin
    {128, 72, 16},   // Brown: hair, wooden shafts
    {168, 168, 176}, // Grey: blades, grey hair
    {112, 40, 144},  // Purple: robes
    // Never painted; distinct values so no entry aliases a used one.
    {128, 128, 0},
    {0, 128, 128},
    {0, 255, 255},
    {255, 0, 255},
    {128, 128, 128},
    {64, 64, 64},
}};

} // namespace Palette
