// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CardConstants.h"

#include <cstdint>
#include <string>

// The Pyramid table's vocabulary: cells, the board's shape and where each cell
// stands on screen. A card is named by its slot (0..51: suit slot / 13, rank
// slot % 13 + 1), a place by its cell. The tables themselves belong to the
// game (PyramidGame.h).

namespace pyramid {

struct Cell {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;
    bool operator==(const Cell&) const = default;
};

// No card on a cell (and no second card in a King's removal).
constexpr std::uint8_t EMPTY = 255;

constexpr int BoardRows = 11; // 0..10: row 0 is frame, 1..7 pyramid, 8..10 stock
constexpr int BoardCols = 10; // 0..9: columns 0 and 9 are frame
constexpr int CardCount = 52;
constexpr int PyramidRows = 7;
constexpr int StockFirstRow = 8;
constexpr int StockLastRow = 10;
constexpr int StockColumns = 8;

using BoardTable = std::uint8_t[BoardRows][BoardCols];

// The window: a table of 840 x 680 with the bar of buttons and clock below it.
// Every cell lies wholly on the table; the idle animation drops faces over the
// whole client area, bar included.
constexpr int TableWidth = 840;
constexpr int TableHeight = 680;
constexpr int PanelHeight = 47;

// Where the cells stand, in client coordinates of the Pyramid window.
constexpr int ColumnPitch = 76;          // a card's width plus a 4-pixel gap
constexpr int RowPitch = CardHeight / 2; // each row hides the lower half of the row it lies on
constexpr int TableCentreX = 416;        // pyramid and stock are centred on it
constexpr int ApexTop = 24;
constexpr int StockTop = 456; // 48 pixels below the pyramid's bottom edge (408)

struct ScreenPos {
    int Left = 0;
    int Top = 0;
    bool operator==(const ScreenPos&) const = default;
};

constexpr bool IsPyramidRow(int row)
{
    return row >= 1 && row <= PyramidRows;
}

// The playing cells of a row: 1..row in the pyramid, the eight columns below.
constexpr int CellsInRow(int row)
{
    return IsPyramidRow(row) ? row : StockColumns;
}

// Where a sprite on this cell stands: its top-left corner.
constexpr ScreenPos CellScreenPos(int row, int col)
{
    if (row <= PyramidRows) {
        // Each pyramid row starts half a pitch further left than the one above.
        const int apexLeft = TableCentreX - CardWidth / 2;
        return {apexLeft - (row - 1) * (ColumnPitch / 2) + (col - 1) * ColumnPitch, ApexTop + (row - 1) * RowPitch};
    }
    const int stockLeft = TableCentreX - CardWidth / 2 - (StockColumns - 1) * ColumnPitch / 2;
    return {stockLeft + (col - 1) * ColumnPitch, StockTop + (row - StockFirstRow) * RowPitch};
}

// The playing cells of a board, one text line per row 1..10, slots separated
// by single spaces and an empty cell shown as "-"; lines end with '\n'.
std::string BoardRowsText(const BoardTable& board);

} // namespace pyramid
