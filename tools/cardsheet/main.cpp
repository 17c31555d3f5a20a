// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cardsheet: writes the card sheet bitmap to the path given; with
// --scale, the same sheet drawn for a device scale, to look at the art there.

#include "BmpWriter.h"
#include "CardArt.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

// The sheet's layout, each cell drawn for the scale.
ArtCanvas ScaledSheet(double scale)
{
    const ArtCanvas back = CardArt::Back(scale);
    const int width = back.Width();
    const int height = back.Height();
    ArtCanvas sheet(13 * width, 5 * height, Palette::White);
    auto place = [&](const ArtCanvas& cell, int column, int row) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.Set(column * width + x, row * height + y, cell.At(x, y));
    };
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            place(CardArt::Face(suit, rank, scale), rank - 1, suit);
    place(back, 0, 4);
    return sheet;
}

int Usage()
{
    std::cerr << "usage: velmora-cardsheet [--scale FACTOR] <output.bmp>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    double scale = 1.0;
    int next = 1;
    if (argc == 4 && std::string_view(argv[1]) == "--scale") {
        const std::string_view text(argv[2]);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
        if (error != std::errc() || end != text.data() + text.size() || !(scale >= 0.25 && scale <= 8.0)) {
            std::cerr << "velmora-cardsheet: the scale must be a number from 0.25 to 8\n";
            return 2;
        }
        next = 3;
    } else if (argc != 2) {
        return Usage();
    }
    const std::vector<std::uint8_t> bytes = BmpWriter::Encode(scale == 1.0 ? CardArt::Sheet() : ScaledSheet(scale));
    std::ofstream out(argv[next], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "velmora-cardsheet: cannot write " << argv[next] << "\n";
        return 1;
    }
    return 0;
}
