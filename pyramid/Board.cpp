// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidGame.h"

namespace pyramid {

void PyramidGame::PlaceCard(std::uint8_t row, std::uint8_t col, std::uint8_t card)
{
    Board[row][col] = card;
    CardPlace[card] = {row, col};
    const ScreenPos pos = CellScreenPos(row, col);
    view_.MoveCard(card, pos.Left, pos.Top);
    // Cards go down only after the cards they cover, so raising each one as it
    // is placed stacks every sprite above the ones it covers.
    view_.BringToFront(card);
}

bool PyramidGame::IsFree(std::uint8_t card) const
{
    const auto [r, c] = CardPlace[card];
    if (r >= 1 && r < PyramidRows)
        return Board[r + 1][c] == EMPTY && Board[r + 1][c + 1] == EMPTY;
    // A row 8 card needs only row 9 looked at: a row 9 card is taken only after
    // the row 10 card in front of it.
    if (r == StockFirstRow || r == StockFirstRow + 1)
        return Board[r + 1][c] == EMPTY;
    return true;
}

std::string BoardRowsText(const BoardTable& board)
{
    std::string text;
    for (int row = 1; row <= StockLastRow; ++row) {
        for (int col = 1; col <= CellsInRow(row); ++col) {
            if (col > 1)
                text += ' ';
            const std::uint8_t slot = board[row][col];
            text += slot == EMPTY ? std::string("-") : std::to_string(slot);
        }
        text += '\n';
    }
    return text;
}

} // namespace pyramid
