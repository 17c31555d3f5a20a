// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SimonGame.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace simon {

class FakeSimonView;

// The tableau's invariant between events. Returns "" when it holds, otherwise
// what is wrong, so a failing test says which slot or column broke it.
//  - every slot lies in at most one column, and CardLocation agrees with Columns;
//  - the slots in no column are exactly whole suits, one per suit removed;
//  - the column lengths add up to 52 less 13 per removed suit.
// Before the first deal the table is empty and SuitsLeft 0, which also holds.
std::string CheckTableau(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face);

// The highlight follows the drag: while a run is selected exactly its cards
// are highlighted, otherwise none is. selected(slot) reads the sprite.
std::string CheckHighlight(const SimonGame& game, const std::function<bool(std::uint8_t)>& selected);

// The cards of the run being dragged, from GrabbedCard to the foot of its
// column; none when no run is selected. GrabbedCard is taken to lie in a column.
std::array<bool, SlotCount> DraggedRun(const SimonGame& game);

// Cards lie at their places, but for the run being dragged; while playing
// (the idle timer off) exactly the cards in the columns are shown.
std::string CheckPlaces(const SimonGame& game, const FakeSimonView& view);

// Text forms for expectations: "CA", "D10", "SK"; a column as its faces from
// depth 1, separated by spaces.
std::string FaceName(CardFace face);
std::string ColumnText(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face, int column);

// The whole tableau and move state, to show that an event changed nothing.
struct TableauSnapshot {
    std::uint8_t columns[ColumnCount + 1][MaxDepth + 1];
    std::uint8_t lengths[ColumnCount + 1];
    SimonGame::Location locations[SlotCount];
    bool dragging;
    std::uint8_t suitsLeft;

    explicit TableauSnapshot(const SimonGame& g)
        : dragging(g.Dragging)
        , suitsLeft(g.SuitsLeft)
    {
        std::memcpy(columns, g.Columns, sizeof columns);
        std::memcpy(lengths, g.ColumnLength, sizeof lengths);
        std::memcpy(locations, g.CardLocation, sizeof locations);
    }
    bool operator==(const TableauSnapshot& o) const
    {
        return std::memcmp(columns, o.columns, sizeof columns) == 0
            && std::memcmp(lengths, o.lengths, sizeof lengths) == 0
            && std::memcmp(locations, o.locations, sizeof locations) == 0 && dragging == o.dragging
            && suitsLeft == o.suitsLeft;
    }
};

} // namespace simon
