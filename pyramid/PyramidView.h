#pragma once
#include <cstdint>
#include <string>

// Everything the Pyramid rules need of the window: the sprites, the table, the
// clock and the message box. The window implements it; tests record the calls,
// and the order of the calls is part of the behaviour.
class PyramidView {
public:
    virtual ~PyramidView() = default;

    virtual void MoveCard(std::uint8_t slot, int left, int top) = 0; // sprite's top-left, client coordinates
    virtual void BringToFront(std::uint8_t slot) = 0;                // above every other sprite
    virtual void ShowCard(std::uint8_t slot) = 0;
    virtual void HideCard(std::uint8_t slot) = 0;
    virtual void SelectCard(std::uint8_t slot) = 0;                  // TCard::Select
    virtual void DeselectCard(std::uint8_t slot) = 0;                // TCard::Deselect
    virtual std::uint8_t CardRank(std::uint8_t slot) = 0;            // Rank of the sprite, 1..13
    virtual void FillTableTeal() = 0;                                // whole table bitmap, RGB(0,128,128)
    virtual double Now() = 0;                                        // local date-time, days
    virtual std::int64_t MonotonicMs() = 0;                          // steady clock, milliseconds
    virtual void ShowMessage(const std::string& text) = 0;           // modal; returns when closed
};

// The view the rules use; never null. Until a window installs itself, a view
// that ignores every effect and ranks slot s as s mod 13 + 1 stands in, so the
// rules run headless (deal printer, benchmarks, property tests).
PyramidView& CurrentPyramidView();
void SetPyramidView(PyramidView* view); // nullptr restores the headless view
