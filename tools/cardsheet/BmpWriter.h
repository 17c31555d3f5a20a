// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtCanvas.h"

#include <cstdint>
#include <vector>

// Encodes a canvas as a Windows bitmap file: 4 bits per pixel, the full
// 16-entry colour table, uncompressed, rows stored bottom row first.
class BmpWriter {
public:
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;
    static constexpr int ColourTableSize = 4 * Palette::TableSize;
    static constexpr int PixelDataOffset = FileHeaderSize + InfoHeaderSize + ColourTableSize;

    static std::vector<std::uint8_t> Encode(const ArtCanvas& canvas);
};
