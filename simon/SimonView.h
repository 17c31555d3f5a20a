#pragma once
#include "SimonRules.h"

#include <cstdint>
#include <string>

// Everything the Simple Simon game needs of its window: the card sprites, the
// table image, the timer, the message box and the event loop. The window
// implements it; tests implement it with a recording fake, so the game runs,
// and can be fuzzed, without a display. The order of the calls is part of the
// behaviour (stacking order, the fall's passes through the event loop).
class SimonView {
public:
    virtual ~SimonView() = default;

    virtual CardFace Face(std::uint8_t slot) = 0;            // the face the slot's sprite shows now
    virtual int CardLeft(std::uint8_t slot) = 0;              // sprite's top-left, client coordinates
    virtual int CardTop(std::uint8_t slot) = 0;
    virtual void MoveCard(std::uint8_t slot, int left, int top) = 0;
    virtual void ShowCard(std::uint8_t slot) = 0;
    virtual void HideCard(std::uint8_t slot) = 0;
    virtual void BringToFront(std::uint8_t slot) = 0;         // above every other sprite, under the panel
    virtual void SelectCard(std::uint8_t slot) = 0;           // highlight, idempotent
    virtual void DeselectCard(std::uint8_t slot) = 0;

    virtual void FillTable(std::uint32_t color) = 0;          // the table bitmap's whole clip rectangle
    virtual void FillTableRect(int left, int top, int width, int height, std::uint32_t color) = 0;
    virtual std::uint32_t TablePixel(int x, int y) = 0;       // 0x00BBGGRR
    virtual int TableHeight() = 0;                            // the table control's current height

    virtual void SetTimerEnabled(bool enabled) = 0;           // the idle animation's timer
    virtual void ShowMessage(const std::string& text) = 0;    // modal; returns when closed
    virtual void ProcessMessages() = 0;                       // handles pending input, repaints, ticks
};
