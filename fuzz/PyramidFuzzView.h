// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"
#include "CardConstants.h"
#include "FuzzCheck.h"
#include "PyramidView.h"
#include "ResultMessages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pyramid {

// The Pyramid window as far as the game can see it: whether the deck is made,
// what each sprite shows, the client area, a clock one display frame further
// on at each tick, and whether the last message box told of a win. Every slot
// the game hands over is checked to be a card, and no sprite is touched
// before the deck exists; OnMessage runs while a box is open.
class PyramidFuzzView final : public PyramidView {
public:
    static constexpr std::int64_t FrameMs = 16;

    bool DeckMade = false;
    std::array<bool, CardCount> Visible{}, Selected{};
    int Width = TableWidth;
    int Height = TableHeight + PanelHeight;
    std::int64_t ClockMs = 0;
    bool LastWon = false;
    std::function<void(const std::string&)> OnMessage;

    void CreateDeck() override
    {
        Require(!DeckMade, "the deck was made twice");
        DeckMade = true;
    }
    void MoveCard(std::uint8_t slot, int, int) override { Card(slot); }
    void BringToFront(std::uint8_t slot) override { Card(slot); }
    void ShowCard(std::uint8_t slot) override { Visible[Card(slot)] = true; }
    void HideCard(std::uint8_t slot) override { Visible[Card(slot)] = false; }
    void HideAllCards() override
    {
        Require(DeckMade, "the sprites were hidden before the deck was made");
        Visible.fill(false);
    }
    void SelectCard(std::uint8_t slot) override { Selected[Card(slot)] = true; }
    void DeselectCard(std::uint8_t slot) override { Selected[Card(slot)] = false; }
    // The Pyramid deck is never shuffled.
    std::uint8_t CardRank(std::uint8_t slot) override { return SortedRank(Card(slot)); }
    void FillTableTeal() override {}
    void StampFace(std::uint8_t slot, int, int) override { Card(slot); }
    int ClientAreaWidth() override { return Width; }
    int ClientAreaHeight() override { return Height; }
    std::int64_t MonotonicMs() override { return ClockMs; }
    void ShowClockText(const std::string&) override {}
    void NextTickIn(std::int64_t) override {}
    void ShowMessage(const std::string& text) override
    {
        LastWon = text == WinMessage;
        if (OnMessage)
            OnMessage(text);
    }

private:
    std::uint8_t Card(std::uint8_t slot) const
    {
        Require(DeckMade, "a sprite was used before the deck was made");
        Require(slot < CardCount, "the game handed the window a slot that is no card");
        return slot;
    }
};

} // namespace pyramid
