// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"

namespace {

// Turns a canvas of colour indices into the bytes of a bitmap file, held in memory. Encode appends
// strictly in file order, headers, colour table, then pixels, so the sizes and offsets in the
// headers are worked out before any byte is written.
constexpr int BitsPerPixel = 4;
constexpr int PixelsPerByte = 8 / BitsPerPixel;

// Low byte first, as the format requires: 40 becomes 28 00.
void PutWord(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(std::uint8_t(value & 0xFF));
    bytes.push_back(std::uint8_t(value >> 8));
}

void PutLong(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(std::uint8_t((value >> shift) & 0xFF));
}

} // namespace

std::vector<std::uint8_t> BmpWriter::Encode(const ArtCanvas& canvas)
{
    // Rows are padded to whole 32-bit words.
    const std::uint32_t rowBytes = std::uint32_t((canvas.Width() + PixelsPerByte - 1) / PixelsPerByte + 3) / 4 * 4;
    // With padding, a canvas 5 pixels wide needs 3 bytes a row, stored as 4.
    const std::uint32_t imageSize = rowBytes * std::uint32_t(canvas.Height());

    std::vector<std::uint8_t> bytes;
    bytes.reserve(PixelDataOffset + imageSize);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLong(bytes, PixelDataOffset + imageSize);
    PutWord(bytes, 0);
    PutWord(bytes, 0);
    PutLong(bytes, PixelDataOffset);

    PutLong(bytes, InfoHeaderSize);
    PutLong(bytes, std::uint32_t(canvas.Width()));
    PutLong(bytes, std::uint32_t(canvas.Height())); // positive: bottom row first
    PutWord(bytes, 1);                              // planes
    PutWord(bytes, BitsPerPixel);
    PutLong(bytes, 0); // no compression
    PutLong(bytes, imageSize);
    PutLong(bytes, 0); // horizontal resolution
    PutLong(bytes, 0); // vertical resolution
    PutLong(bytes, Palette::TableSize);
    PutLong(bytes, 0); // all colours important

    for (const Palette::Rgb& colour : Palette::Table) {
        bytes.push_back(colour.blue);
        bytes.push_back(colour.green);
        bytes.push_back(colour.red);
        bytes.push_back(0);
    }

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < canvas.Width(); x += PixelsPerByte) {
            const std::uint8_t left = canvas.At(x, y);
            // An odd width leaves the last byte half empty; index 0 fills it.
            const std::uint8_t right = x + 1 < canvas.Width() ? canvas.At(x + 1, y) : 0;
            // The left pixel takes the high half: 3 and 10 give 0x3A. Indices must stay below 16
            // to fit.
            bytes.push_back(std::uint8_t(left << 4 | right));
        }
        bytes.resize(rowStart + rowBytes, 0);
    }
    return bytes;
}
