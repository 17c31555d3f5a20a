#pragma once
#include "Board.h"
#include "FuzzCheck.h"
#include "Play.h"
#include "PyramidView.h"

#include <array>
#include <functional>
#include <string>

// The Pyramid window as far as the rules can see it: what each sprite shows
// and whether the last message box told of a win. Every slot the rules hand
// over is checked to be a card; OnMessage runs while a box is open.
class PyramidFuzzView final : public PyramidView {
public:
    std::array<bool, CardCount> Visible{}, Selected{};
    bool LastWon = false;
    std::function<void(const std::string&)> OnMessage;

    void MoveCard(std::uint8_t slot, int, int) override { Card(slot); }
    void BringToFront(std::uint8_t slot) override { Card(slot); }
    void ShowCard(std::uint8_t slot) override { Visible[Card(slot)] = true; }
    void HideCard(std::uint8_t slot) override { Visible[Card(slot)] = false; }
    void SelectCard(std::uint8_t slot) override { Selected[Card(slot)] = true; }
    void DeselectCard(std::uint8_t slot) override { Selected[Card(slot)] = false; }
    // The Pyramid deck is never shuffled.
    std::uint8_t CardRank(std::uint8_t slot) override { return static_cast<std::uint8_t>(Card(slot) % 13 + 1); }
    void FillTableTeal() override {}
    double Now() override { return 0.0; }
    std::int64_t MonotonicMs() override { return 0; }
    void ShowMessage(const std::string& text) override
    {
        LastWon = text == WinMessage;
        if (OnMessage)
            OnMessage(text);
    }

    // What the idle animation's tick does to the sprites.
    void HideAll() { Visible.fill(false); }

private:
    static std::uint8_t Card(std::uint8_t slot)
    {
        Require(slot < CardCount, "the rules handed the window a slot that is no card");
        return slot;
    }
};
