// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the Pyramid rule tests: hand-made boards, and (from
// BoardBrute.h) brute-force versions of "free" and "a removal is left" written
// from the cover relation itself, so they share no code with the rules they check.
#include "BoardBrute.h"
#include "PyramidGame.h"
#include "RecordingView.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace pyramid::fixture {

// A new game on a new recording view whose deck is made, as the window's
// first tick leaves them: what every rules test starts from.
inline void FreshGame(RecordingView& view, std::optional<PyramidGame>& game)
{
    view = RecordingView{};
    view.CreateDeck();
    game.emplace(view);
}

inline bool CellLess(Cell a, Cell b)
{
    return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col);
}

inline std::vector<Cell> FreeListCells(const PyramidGame& game)
{
    return std::vector<Cell>(game.FreeList + 1, game.FreeList + 1 + game.FreeCount);
}

inline QString CellText(Cell cell)
{
    return QStringLiteral("(%1,%2)").arg(cell.Row).arg(cell.Col);
}

// A view's log as a list that QCOMPARE shows line by line.
inline QStringList LogLines(const std::vector<std::string>& log)
{
    QStringList lines;
    for (const std::string& line : log)
        lines << QString::fromStdString(line);
    return lines;
}

inline QStringList CellsText(const std::vector<Cell>& cells)
{
    QStringList list;
    for (Cell cell : cells)
        list << CellText(cell);
    return list;
}

// A deal laid out by hand: the given cards on the given cells, every other
// slot in increasing order on the remaining playing cells, row by row. It goes
// into the game's BoardBackup and CardPlace as MakeDeal would leave them, and Board.
inline void LoadHandDeal(PyramidGame& game, const std::vector<std::pair<Cell, int>>& fixedCards)
{
    BoardTable& backup = game.BoardBackup;
    std::memset(backup, EMPTY, sizeof(backup));
    std::vector<bool> used(52, false);
    for (const auto& [cell, slot] : fixedCards) {
        backup[cell.Row][cell.Col] = static_cast<std::uint8_t>(slot);
        used[slot] = true;
    }
    int next = 0;
    for (Cell cell : PlayingCells()) {
        if (backup[cell.Row][cell.Col] != EMPTY)
            continue;
        while (used[next])
            ++next;
        backup[cell.Row][cell.Col] = static_cast<std::uint8_t>(next);
        used[next] = true;
    }
    for (Cell cell : PlayingCells())
        game.CardPlace[backup[cell.Row][cell.Col]] = cell;
    std::memcpy(game.Board, backup, sizeof(game.Board));
}

// A small deal for play tests. Free at the start: the front row and the
// pyramid's bottom row, all of rank 6 or lower except the Queen and King of
// clubs, so the only removals are that King and the Queen with an Ace. A King
// (9,5) and a Queen (9,4) lie covered. Taking the King of clubs and the Ace
// and Queen of clubs leaves a dead end.
namespace hand {
constexpr int AceClubs = 0, TwoClubs = 1, QueenClubs = 11, KingClubs = 12;
constexpr int QueenDiamonds = 24, KingDiamonds = 25;
inline const std::vector<std::pair<Cell, int>> Cards = {
    {C(10, 1), AceClubs},
    {C(10, 2), QueenClubs},
    {C(10, 3), KingClubs},
    {C(10, 4), TwoClubs},
    {C(10, 5), 2},
    {C(10, 6), 3},
    {C(10, 7), 4},
    {C(10, 8), 5},
    {C(7, 1), 13},
    {C(7, 2), 14},
    {C(7, 3), 15},
    {C(7, 4), 16},
    {C(7, 5), 17},
    {C(7, 6), 18},
    {C(7, 7), 26},
    {C(9, 1), 27},
    {C(9, 2), 28},
    {C(9, 3), 29},
    {C(9, 4), QueenDiamonds},
    {C(9, 5), KingDiamonds},
};
} // namespace hand

// "7,1 7,2" -> the cells (7,1) and (7,2); used by the case tables.
inline std::vector<Cell> ParseCells(const QString& text)
{
    std::vector<Cell> cells;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(','));
        cells.push_back(C(parts.at(0).toInt(), parts.at(1).toInt()));
    }
    return cells;
}

} // namespace pyramid::fixture
