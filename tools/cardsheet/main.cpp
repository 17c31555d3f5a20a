// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-cardsheet: writes the card sheet bitmap to the path given.

#include "BmpWriter.h"
#include "SheetBuilder.h"

#include <fstream>
#include <iostream>

// Builds the sheet, encodes it in memory and writes it out, returning 2 for wrong usage and 1 for
// a failed write.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: velmora-cardsheet <output.bmp>\n";
        return 2;
    }
    const std::vector<std::uint8_t> bytes = BmpWriter::Encode(SheetBuilder::Build());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the one check below catches late write errors as well as a
    // failed open.
    out.close();
    if (!out) {
        std::cerr << "velmora-cardsheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
