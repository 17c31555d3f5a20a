// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableauCheck.h"
#include "FakeSimonView.h"

namespace simon {

// Checks a game's tables against each other and against the sprites. The checks return text naming
// the first mismatch they meet, or an empty string when they find none. CheckTableau comes first,
// since the others use slots and locations as indexes without testing them; CheckHighlight then
// confirms that a dragged card lies in a column before CheckPlaces relies on it. DraggedRun gives
// both of those the cards in hand.
std::string CheckTableau(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face)
{
    std::array<int, SlotCount> seen{};
    int total = 0;
    for (int c = 1; c <= ColumnCount; ++c) {
        const int length = game.ColumnLength[c];
        // Tested before the depth loop, so that no read goes past MaxDepth.
        if (length > MaxDepth)
            return "column " + std::to_string(c) + " is " + std::to_string(length) + " long";
        total += length;
        for (int d = 1; d <= length; ++d) {
            const std::uint8_t slot = game.Columns[c][d];
            // Must precede the uses of slot as an index into seen and CardLocation.
            if (slot >= SlotCount)
                return "column " + std::to_string(c) + " holds no slot at depth " + std::to_string(d);
            if (++seen[slot] > 1)
                return "slot " + std::to_string(slot) + " lies in two places";
            const auto at = game.CardLocation[slot];
            if (at.Column != c || at.Depth != d)
                return "slot " + std::to_string(slot) + " lies at " + std::to_string(c) + "/" + std::to_string(d)
                    + " but CardLocation says " + std::to_string(at.Column) + "/" + std::to_string(at.Depth);
        }
    }
    // A cleared table passes here without any face being asked for.
    if (total == 0 && game.SuitsLeft == 0)
        return "";
    // A larger count would make removedSuits negative.
    if (game.SuitsLeft > SuitCount)
        return "SuitsLeft is " + std::to_string(game.SuitsLeft);
    const int removedSuits = SuitCount - game.SuitsLeft;
    if (total != SlotCount - SuitSize * removedSuits)
        return "columns hold " + std::to_string(total) + " cards with " + std::to_string(removedSuits)
            + " suits removed";
    // The right total can still hide a wrong mix, such as 12 cards of one suit and 1 of another
    // gone, so each suit must be wholly on the table or wholly off it.
    std::array<int, SuitCount> offTable{};
    for (int s = 0; s < SlotCount; ++s)
        if (seen[s] == 0)
            ++offTable[face(static_cast<std::uint8_t>(s)).Suit];
    for (int suit = 0; suit < SuitCount; ++suit)
        if (offTable[suit] != 0 && offTable[suit] != SuitSize)
            return std::to_string(offTable[suit]) + " cards of suit " + std::to_string(suit) + " left the table";
    return "";
}

std::string CheckHighlight(const SimonGame& game, const std::function<bool(std::uint8_t)>& selected)
{
    // Comes before DraggedRun, which looks up the grabbed card's column and depth.
    if (game.Dragging && !game.OnTable(game.GrabbedCard))
        return "dragging a card that lies in no column";
    const std::array<bool, SlotCount> inRun = DraggedRun(game);
    for (int s = 0; s < SlotCount; ++s)
        if (selected(static_cast<std::uint8_t>(s)) != inRun[s])
            return "slot " + std::to_string(s)
                + (inRun[s] ? " is in the run but plain" : " is highlighted outside the run");
    return "";
}

// Marks the grabbed card and those below it to the column's end; with no drag under way every
// entry stays false, so any highlight then counts as a fault.
std::array<bool, SlotCount> DraggedRun(const SimonGame& game)
{
    std::array<bool, SlotCount> inRun{};
    if (game.Dragging) {
        const auto at = game.CardLocation[game.GrabbedCard];
        for (int d = at.Depth; d <= game.ColumnLength[at.Column]; ++d)
            inRun[game.Columns[at.Column][d]] = true;
    }
    return inRun;
}

std::string CheckPlaces(const SimonGame& game, const FakeSimonView& view)
{
    const std::array<bool, SlotCount> inRun = DraggedRun(game);
    for (int c = 1; c <= ColumnCount; ++c)
        for (int d = 1; d <= game.ColumnLength[c]; ++d) {
            const std::uint8_t s = game.Columns[c][d];
            // Cards in the dragged run are exempt, as they move with the pointer while their
            // column entries stay put.
            if (!inRun[s] && (view.Sprites[s].Left != ColumnLeft(c) || view.Sprites[s].Top != DepthTop(d)))
                return "slot " + std::to_string(s) + " is not at its place";
        }
    // Visibility is compared only with the timer off; a new FakeSimonView starts with it on.
    if (!view.TimerEnabled)
        for (int s = 0; s < SlotCount; ++s)
            if (view.Sprites[s].Visible != game.OnTable(static_cast<std::uint8_t>(s)))
                return "slot " + std::to_string(s)
                    + (view.Sprites[s].Visible ? " shows off the table" : " is hidden on the table");
    return "";
}

std::string FaceName(CardFace face)
{
    static const char* const suits = "CDHS";
    static const char* const ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The mask and the rank test keep both indexes in range: suit 2 with rank 10 gives "H10",
    // while rank 14 gives "?" after the suit.
    return std::string(1, suits[face.Suit & 3]) + ranks[face.Rank <= 13 ? face.Rank : 0];
}

std::string ColumnText(const SimonGame& game, const std::function<CardFace(std::uint8_t)>& face, int column)
{
    std::string text;
    for (int d = 1; d <= game.ColumnLength[column]; ++d)
        text += (d > 1 ? " " : "") + FaceName(face(game.Columns[column][d]));
    return text;
}

} // namespace simon
