// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"

#include <cstdint>
#include <optional>
#include <string>

// The keyboard's place on the Pyramid table: a cell that holds a card, or
// none between games. The arrow keys move it from card to card as the cards
// lie on screen, covered cards included, so that every card can be reached
// and read; emptied cells are passed over.

namespace pyramid {

enum class CursorMove { Up, Down, Left, Right };

class TableCursor {
public:
    bool Active() const { return active_; }
    Cell At() const { return at_; } // meaningful while Active()
    // The slot of the card under the cursor: none between games, nor while
    // its cell is empty (its card just taken, before Follow).
    std::optional<std::uint8_t> CardOn(const BoardTable& board) const;

    // A new game: the apex, or the topmost card should the apex be gone.
    void Reset(const BoardTable& board);
    // Between games there is no card to be on.
    void Clear() { active_ = false; }
    // Up and Down go to the nearest row that still holds a card, to its card
    // nearest on screen (on a tie, the one with the same column number, so
    // that Up then Down comes back); Left and Right to the next card in the
    // row. Where there is none, the cursor stays.
    void Move(CursorMove move, const BoardTable& board);
    // After a removal: a cursor whose card was taken goes to the nearest card
    // left on the table, and to none when the table is empty.
    void Follow(const BoardTable& board);

private:
    bool active_ = false;
    Cell at_{};
};

// Where a card lies, as a screen reader says it: "ピラミッド 3段目 左から2枚目"
// in the pyramid, "ピラミッドの下 左から5列目 上から1枚目" in the columns below.
std::string PlaceText(Cell cell);

} // namespace pyramid
