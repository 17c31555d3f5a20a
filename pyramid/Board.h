#pragma once
#include "CardConstants.h"

#include <cstdint>
#include <string>

// The Pyramid table as one process-wide set of tables. A card is named by its
// slot (0..51: suit slot / 13, rank slot % 13 + 1), a place by its cell.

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

extern BoardTable Board;
extern BoardTable BoardBackup;  // the deal as it was made; every game starts from it
extern Cell CardPlace[CardCount]; // home cell of each slot in the last deal

// Where the cells stand, in client coordinates of the Pyramid window. Kept in
// a namespace so that the window can have table constants of its own.
namespace BoardGeometry {
constexpr int ColumnPitch = 76;             // a card's width plus a 4-pixel gap
constexpr int RowPitch = CardHeight / 2;    // each row hides the lower half of the row it lies on
constexpr int TableCentreX = 416;           // pyramid and stock are centred on it
constexpr int ApexTop = 24;
constexpr int StockTop = 456;               // 48 pixels below the pyramid's bottom edge (408)
} // namespace BoardGeometry

struct ScreenPos {
    int Left = 0;
    int Top = 0;
    bool operator==(const ScreenPos&) const = default;
};

constexpr bool IsPyramidRow(int row) { return row >= 1 && row <= PyramidRows; }

// Where a sprite on this cell stands: its top-left corner.
constexpr ScreenPos CellScreenPos(int row, int col)
{
    // Named one by one: a using-directive would leave ColumnPitch ambiguous
    // in a file that also sees the Simon table's constant of that name.
    using BoardGeometry::ApexTop, BoardGeometry::ColumnPitch, BoardGeometry::RowPitch, BoardGeometry::StockTop,
        BoardGeometry::TableCentreX;
    if (row <= PyramidRows) {
        // Each pyramid row starts half a pitch further left than the one above.
        const int apexLeft = TableCentreX - CardWidth / 2;
        return {apexLeft - (row - 1) * (ColumnPitch / 2) + (col - 1) * ColumnPitch,
                ApexTop + (row - 1) * RowPitch};
    }
    const int stockLeft = TableCentreX - CardWidth / 2 - (StockColumns - 1) * ColumnPitch / 2;
    return {stockLeft + (col - 1) * ColumnPitch, StockTop + (row - StockFirstRow) * RowPitch};
}

// Puts a card on a playing cell, moves its sprite there and stacks it on top.
void PlaceCard(std::uint8_t row, std::uint8_t col, std::uint8_t card);

// Whether no card lies on the card. Asked only about cards still on the board.
bool IsFree(std::uint8_t card);

// The playing cells of a board, one text line per row 1..10, slots separated
// by single spaces and an empty cell shown as "-"; lines end with '\n'.
std::string BoardRowsText(const BoardTable& board);
