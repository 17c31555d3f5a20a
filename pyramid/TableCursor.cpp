// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableCursor.h"

#include <cstdlib>
#include <limits>

namespace pyramid {

namespace {

// The middle of a cell in the coordinates CellScreenPos gives; the cursor measures nearness
// between these points.
struct Centre {
    int X = 0;
    int Y = 0;
};

Centre CentreOf(int row, int col)
{
    const ScreenPos pos = CellScreenPos(row, col);
    return {pos.Left + CardWidth / 2, pos.Top + CardHeight / 2};
}

bool Holds(const BoardTable& board, int row, int col)
{
    return board[row][col] != EMPTY;
}

// The card of `row` nearest on screen to x; a tie goes to the card in column
// `col`, then to the left one. Column 0 when the row is empty.
int NearestInRow(const BoardTable& board, int row, int x, int col)
{
    // 0 is no column, as cells count from 1, so Move can test the result as a plain condition to
    // skip an empty row.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int c = 1; c <= CellsInRow(row); ++c) {
        if (!Holds(board, row, c))
            continue;
        const int distance = std::abs(CentreOf(row, c).X - x);
        // With x at 100 and cards centred at 80 and 120, both are 20 away: column 1 is met first
        // and stays, unless `col` is 2, which then replaces it.
        if (distance < bestDistance || (distance == bestDistance && c == col)) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

std::optional<std::uint8_t> TableCursor::CardOn(const BoardTable& board) const
{
    if (!active_ || !Holds(board, at_.Row, at_.Col))
        return std::nullopt;
    return board[at_.Row][at_.Col];
}

void TableCursor::Reset(const BoardTable& board)
{
    active_ = true;
    // Follow does nothing for an inactive cursor, so active_ is set first; it then keeps the apex
    // if a card lies there.
    at_ = {1, 1};
    Follow(board);
}

void TableCursor::Move(CursorMove move, const BoardTable& board)
{
    if (!active_)
        return;
    const int row = at_.Row;
    const int col = at_.Col;
    switch (move) {
    case CursorMove::Left:
    case CursorMove::Right: {
        const int step = move == CursorMove::Left ? -1 : 1;
        // Running off the end of the row leaves at_ untouched, which TableKeys takes as an edge
        // reached.
        for (int c = col + step; c >= 1 && c <= CellsInRow(row); c += step) {
            if (Holds(board, row, c)) {
                at_.Col = static_cast<std::uint8_t>(c);
                return;
            }
        }
        return;
    }
    case CursorMove::Up:
    case CursorMove::Down: {
        const int step = move == CursorMove::Up ? -1 : 1;
        // Measured afresh from the current cell on each move; no column is remembered from earlier
        // moves.
        const int x = CentreOf(row, col).X;
        for (int r = row + step; r >= 1 && r <= StockLastRow; r += step) {
            if (const int c = NearestInRow(board, r, x, col)) {
                at_ = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c)};
                return;
            }
        }
        return;
    }
    }
}

void TableCursor::Follow(const BoardTable& board)
{
    if (!active_ || Holds(board, at_.Row, at_.Col))
        return;
    // at_ still names the emptied cell here, so nearness is measured from where the taken card
    // lay.
    const Centre from = CentreOf(at_.Row, at_.Col);
    bool found = false;
    Cell best{};
    long bestDistance = std::numeric_limits<long>::max();
    // Rows top to bottom, cells left to right: of two cards equally near, the
    // upper one wins, then the one in the same column, then the left one.
    for (int r = 1; r <= StockLastRow; ++r) {
        for (int c = 1; c <= CellsInRow(r); ++c) {
            if (!Holds(board, r, c))
                continue;
            const Centre to = CentreOf(r, c);
            const long dx = to.X - from.X;
            const long dy = to.Y - from.Y;
            // Squared distances order the same as true ones, so no root is needed: 30 across and
            // 40 down gives 2500.
            const long distance = dx * dx + dy * dy;
            // Asking for best's own row keeps a lower row from displacing an equally near upper
            // one. Within that row, a later card at the same distance wins only in the cursor's
            // old column.
            const bool sameColumnTie = distance == bestDistance && r == best.Row && c == at_.Col;
            if (distance < bestDistance || sameColumnTie) {
                best = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c)};
                bestDistance = distance;
                found = true;
            }
        }
    }
    // On an empty table the cursor goes inactive and at_ keeps its old cell, which counts for
    // nothing until the next Reset.
    active_ = found;
    if (found)
        at_ = best;
}

std::string PlaceText(Cell cell)
{
    if (IsPyramidRow(cell.Row))
        return "ピラミッド " + std::to_string(cell.Row) + "段目 左から" + std::to_string(cell.Col) + "枚目";
    // Rows below the pyramid are counted from their own first row: StockFirstRow reads as 1枚目, two
    // rows further down as 3枚目.
    return "ピラミッドの下 左から" + std::to_string(cell.Col) + "列目 上から"
        + std::to_string(cell.Row - StockFirstRow + 1) + "枚目";
}

} // namespace pyramid
