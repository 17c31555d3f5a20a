// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The checked-in card sheet read straight from its file, with no program
// code: a 936 x 480 bitmap of 4 bits a pixel, rows stored bottom row first,
// after a 118-byte header with its 16-entry colour table.
class SheetFile {
public:
    static constexpr int Width = 936;
    static constexpr int Height = 480;
    static constexpr int PixelOffset = 118;
    static constexpr int RowBytes = 468;
    static constexpr int FileSize = 224758;
    static constexpr int TableOffset = 54;
    static constexpr int TableEntries = 16;
    static constexpr int CellWidth = 72;
    static constexpr int CellHeight = 96;

    struct Rgb {
        int red, green, blue;
    };

    // The bytes of the file; empty with `error` set when it cannot be read.
    explicit SheetFile(const QString& path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        else
            error = file.errorString();
    }

    const QByteArray& Bytes() const { return bytes; }
    QString Error() const { return error; }

    int Pixel(int x, int y) const
    {
        const int storedRow = Height - 1 - y;
        const auto byte = static_cast<unsigned char>(bytes[PixelOffset + storedRow * RowBytes + x / 2]);
        return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }
    int CellPixel(int row, int column, int x, int y) const
    {
        return Pixel(column * CellWidth + x, row * CellHeight + y);
    }

    Rgb Colour(int index) const
    {
        const int at = TableOffset + 4 * index;
        auto byte = [&](int offset) { return int(static_cast<unsigned char>(bytes[at + offset])); };
        return {byte(2), byte(1), byte(0)};
    }
    int IndexOf(Rgb colour) const
    {
        for (int index = 0; index < TableEntries; ++index) {
            const Rgb entry = Colour(index);
            if (entry.red == colour.red && entry.green == colour.green && entry.blue == colour.blue)
                return index;
        }
        return -1;
    }

private:
    QByteArray bytes;
    QString error;
};
