// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"
#include "CardConstants.h"
#include "FuzzCheck.h"
#include "PyramidView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pyramid {

// The Pyramid window as far as the game can see it, for the rule tests and
// the fuzzer alike. It always keeps what the window would show (positions,
// stacking, visibility, highlight) and, when Logging is on, the exact
// sequence of calls, so a test can check the order of effects. Ranks follow
// the never-shuffled deck.
//
// It holds the game to the window's promises: the deck is made once, no
// sprite is touched before it exists, and every slot handed over is a card.
// A broken one stops the run at the call that broke it (FuzzCheck.h), so a
// test fails right there and the fuzzer keeps the input.
class RecordingView final : public PyramidView {
public:
    struct Message {
        std::string Text;
        bool GameRunningWhenShown = false;
    };

    bool Logging = false;
    std::vector<std::string> Log;
    std::vector<Message> Messages;
    bool DeckMade = false;
    std::array<int, CardCount> Left{}, Top{};
    std::array<int, CardCount> Stack{}; // higher lies above; 0 = never raised
    std::array<bool, CardCount> Visible{}, Selected{};
    int Moves = 0;
    int Raises = 0;
    // The client area, bar included.
    int Width = TableWidth;
    int Height = TableHeight + PanelHeight;
    std::int64_t MonotonicValue = 123456789;
    std::vector<std::string> TimerLog; // "next <ms>" for each NextTickIn, while Logging
    // Set by the test to the game's GameRunning, read when a message is shown.
    const bool* GameRunningFlag = nullptr;
    // Runs while the box is open, as input and ticks would.
    std::function<void()> DuringMessage;

    void CreateDeck() override
    {
        Require(!DeckMade, "the deck was made twice");
        DeckMade = true;
        Record("deck");
    }
    void MoveCard(std::uint8_t slot, int left, int top) override
    {
        Left[Card(slot)] = left;
        Top[slot] = top;
        ++Moves;
        Record("move", slot, left, top);
    }
    void BringToFront(std::uint8_t slot) override
    {
        Stack[Card(slot)] = ++Raises;
        Record("front", slot);
    }
    void ShowCard(std::uint8_t slot) override
    {
        Visible[Card(slot)] = true;
        Record("show", slot);
    }
    void HideCard(std::uint8_t slot) override
    {
        Visible[Card(slot)] = false;
        Record("hide", slot);
    }
    void HideAllCards() override
    {
        Require(DeckMade, "the sprites were hidden before the deck was made");
        Visible.fill(false);
        Record("hide all");
    }
    void SelectCard(std::uint8_t slot) override
    {
        Selected[Card(slot)] = true;
        Record("select", slot);
    }
    void DeselectCard(std::uint8_t slot) override
    {
        Selected[Card(slot)] = false;
        Record("deselect", slot);
    }
    std::uint8_t CardRank(std::uint8_t slot) override { return SortedRank(Card(slot)); }
    void FillTableTeal() override { Record("teal"); }
    void StampFace(std::uint8_t slot, int left, int top) override { Record("stamp", Card(slot), left, top); }
    int ClientAreaWidth() override { return Width; }
    int ClientAreaHeight() override { return Height; }
    std::int64_t MonotonicMs() override
    {
        Record("monotonic");
        return MonotonicValue;
    }
    void ShowClockText(const std::string& text) override
    {
        if (Logging)
            Log.push_back("clock " + text);
    }
    // Kept apart from the log: when the timer is wanted is no effect on the
    // table, and the logged sequences stay what the window shows.
    void NextTickIn(std::int64_t ms) override
    {
        if (Logging)
            TimerLog.push_back("next " + std::to_string(ms));
    }
    void ShowMessage(const std::string& text) override
    {
        Messages.push_back({text, GameRunningFlag && *GameRunningFlag});
        Record("message");
        if (DuringMessage)
            DuringMessage();
    }

    int SelectedCount() const
    {
        int n = 0;
        for (bool s : Selected)
            n += s;
        return n;
    }

private:
    std::uint8_t Card(std::uint8_t slot) const
    {
        Require(DeckMade, "a sprite was used before the deck was made");
        Require(slot < CardCount, "the game handed the window a slot that is no card");
        return slot;
    }

    // "move 51 608 312": the call, then its numbers.
    template <typename... Numbers>
    void Record(const char* call, Numbers... numbers)
    {
        if (!Logging)
            return;
        std::string entry = call;
        ((entry += ' ', entry += std::to_string(numbers)), ...);
        Log.push_back(std::move(entry));
    }
};

} // namespace pyramid
