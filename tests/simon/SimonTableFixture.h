// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FakeSimonView.h"
#include "SimonGame.h"
#include "TableauCheck.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace simon {

// Suits, as the sprites number them.
inline constexpr std::uint8_t C = 0, D = 1, H = 2, S = 3;

// A game on a fake window, with a helper to lay out any tableau: each face
// gets the next unused slot.
struct Table {
    FakeSimonView view;
    SimonGame game{view};
    int nextSlot = 0;

    std::function<CardFace(std::uint8_t)> Faces()
    {
        return [this](std::uint8_t s) { return view.Sprites[s].Face; };
    }
    std::string Column(int c) { return ColumnText(game, Faces(), c); }

    // Puts the faces at the end of the column; returns the slot of the first.
    std::uint8_t Lay(int column, std::initializer_list<CardFace> faces)
    {
        const auto first = static_cast<std::uint8_t>(nextSlot);
        for (CardFace f : faces) {
            view.Sprites[nextSlot].Face = f;
            game.PutCard(column, static_cast<std::uint8_t>(nextSlot++));
        }
        return first;
    }
    void LaySuit(int column, std::uint8_t suit, int fromRank, int toRank)
    {
        for (int r = fromRank; r >= toRank; --r) {
            view.Sprites[nextSlot].Face = {suit, static_cast<std::uint8_t>(r)};
            game.PutCard(column, static_cast<std::uint8_t>(nextSlot++));
        }
    }

    std::uint8_t At(int column, int depth) { return game.Columns[column][depth]; }

    // A whole drag with the left button: press 10 pixels into the card, move
    // the pointer so that the card's left edge lands at left, release.
    void Drag(std::uint8_t slot, int left, int top)
    {
        const int x = 10, y = 10;
        game.CardMouseDown(slot, true, x, y);
        const int dx = left - view.Sprites[slot].Left, dy = top - view.Sprites[slot].Top;
        game.CardMouseMove(slot, x + dx, y + dy);
        game.CardMouseUp(slot, true, x + dx, y + dy);
    }
    void DragTo(int fromColumn, int depth, int toColumn)
    {
        Drag(At(fromColumn, depth), ColumnLeft(toColumn), DepthTop(game.ColumnLength[toColumn] + 1));
    }
};

} // namespace simon
