// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace pyramid {

// Everything the Pyramid game needs of its window: the deck and its sprites,
// the table picture, the client area, the clocks, the clock's caption and the
// message box. The window implements it; tests and the fuzzer record the
// calls, and the order of the calls is part of the behaviour.
class PyramidView {
public:
    virtual ~PyramidView() = default;

    // Makes the 52 sprites and routes their presses to the game. Asked once.
    virtual void CreateDeck() = 0;
    virtual void MoveCard(std::uint8_t slot, int left, int top) = 0; // sprite's top-left, client coordinates
    virtual void BringToFront(std::uint8_t slot) = 0;                // above every other sprite
    virtual void ShowCard(std::uint8_t slot) = 0;
    virtual void HideCard(std::uint8_t slot) = 0;
    virtual void HideAllCards() = 0;                      // TTrump::HideAll
    virtual void SelectCard(std::uint8_t slot) = 0;       // TCard::Select
    virtual void DeselectCard(std::uint8_t slot) = 0;     // TCard::Deselect
    virtual std::uint8_t CardRank(std::uint8_t slot) = 0; // Rank of the sprite, 1..13

    virtual void FillTableTeal() = 0; // whole table bitmap, RGB(0,128,128)
    // Copies the slot's face as its sprite now shows it onto the table
    // picture with its top-left corner at (left, top); what falls off the
    // picture is cut off.
    virtual void StampFace(std::uint8_t slot, int left, int top) = 0;
    virtual int ClientAreaWidth() = 0; // the window's, bar included
    virtual int ClientAreaHeight() = 0;

    virtual std::int64_t MonotonicMs() = 0;                  // boot clock, milliseconds
    virtual void ShowClockText(const std::string& text) = 0; // PanelTime's caption
    // The next tick has anything to do only in ms milliseconds, as a clock
    // that changes once a second; 0: at the timer's own rate, from now on.
    virtual void NextTickIn(std::int64_t ms) = 0;
    virtual void ShowMessage(const std::string& text) = 0; // modal; returns when closed
};

// A window that is not there: the deal printer, the benchmarks and the
// property tests run the game with it. It ignores every effect, ranks each
// slot as the never-shuffled Pyramid deck shows it, has the client area
// the window is made with, and its clock reads zero so that a headless game
// never touches the system clock.
class HeadlessView final : public PyramidView {
public:
    void CreateDeck() override {}
    void MoveCard(std::uint8_t, int, int) override {}
    void BringToFront(std::uint8_t) override {}
    void ShowCard(std::uint8_t) override {}
    void HideCard(std::uint8_t) override {}
    void HideAllCards() override {}
    void SelectCard(std::uint8_t) override {}
    void DeselectCard(std::uint8_t) override {}
    std::uint8_t CardRank(std::uint8_t slot) override;
    void FillTableTeal() override {}
    void StampFace(std::uint8_t, int, int) override {}
    int ClientAreaWidth() override;
    int ClientAreaHeight() override;
    std::int64_t MonotonicMs() override { return 0; }
    void ShowClockText(const std::string&) override {}
    void NextTickIn(std::int64_t) override {}
    void ShowMessage(const std::string&) override {}
};

} // namespace pyramid
