// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegalMoves.h"

namespace simon {

// Builds the move list by growing a run upward from each column's last card, one card per pass,
// and trying each run on the other columns until a pair of neighbours fails to match.
std::vector<LegalMove> LegalMoves(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face)
{
    std::vector<LegalMove> moves;
    for (int from = 1; from <= ColumnCount; ++from) {
        const int length = game.ColumnLength[from];
        for (int depth = length; depth >= 1; --depth) {
            const CardFace first = face(game.Columns[from][depth]);
            // Only the new pair needs testing, as the earlier passes cleared those below. In a
            // column ending 9H 8H 7S, 7S alone is offered, and 8H ends the search.
            if (depth < length) {
                const CardFace next = face(game.Columns[from][depth + 1]);
                if (next.Suit != first.Suit || next.Rank + 1 != first.Rank)
                    break; // every longer run would contain this break
            }
            for (int to = 1; to <= ColumnCount; ++to) {
                if (to == from)
                    continue;
                const int targetLength = game.ColumnLength[to];
                if (targetLength == 0 || face(game.Columns[to][targetLength]).Rank == first.Rank + 1)
                    moves.push_back({from, depth, to, game.Columns[from][depth]});
            }
        }
    }
    return moves;
}

} // namespace simon
