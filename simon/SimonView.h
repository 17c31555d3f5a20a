// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SimonRules.h"

#include <cstdint>
#include <string>

namespace simon {

// Everything the Simple Simon game needs of its window: the deck's sprites,
// the table image, the client area, the timer, the message box and the event
// loop. The window implements it; tests implement it with a recording fake, so
// the game runs, and can be fuzzed, without a display. The order of the calls
// is part of the behaviour (stacking order, the fall's passes through the
// event loop).
class SimonView {
public:
    virtual ~SimonView() = default;

    // The deck: made once, before any other sprite call, with its 52 sprites
    // showing the faces in creation order and their mouse events routed to the game.
    virtual void MakeDeck() = 0;
    virtual void HideAllCards() = 0;
    // The deck permutes its faces over the 52 slots as they stand, with the
    // 51 draws from the shared generator that ShuffleSlots (Shuffle.h) makes.
    virtual void ShuffleDeck() = 0;

    virtual CardFace Face(std::uint8_t slot) = 0; // the face the slot's sprite shows now
    virtual int CardLeft(std::uint8_t slot) = 0;  // sprite's top-left, client coordinates
    virtual int CardTop(std::uint8_t slot) = 0;
    virtual void MoveCard(std::uint8_t slot, int left, int top) = 0;
    virtual void ShowCard(std::uint8_t slot) = 0;
    virtual void HideCard(std::uint8_t slot) = 0;
    virtual void BringToFront(std::uint8_t slot) = 0; // above every other sprite, under the panel
    virtual void SelectCard(std::uint8_t slot) = 0;   // highlight, idempotent
    virtual void DeselectCard(std::uint8_t slot) = 0;

    virtual void FillTable(TColor color) = 0; // the table bitmap's whole clip rectangle
    virtual void FillTableRect(int left, int top, int width, int height, TColor color) = 0;
    // Copies the slot's whole picture, as it shows now, unscaled onto the table
    // bitmap with its top-left corner at (left, top); what falls outside is cut off.
    virtual void StampFace(std::uint8_t slot, int left, int top) = 0;
    virtual TColor TablePixel(int x, int y) = 0;
    virtual int TableHeight() = 0; // the table control's current height

    // The window's client area now, the button panel included.
    virtual int ClientAreaWidth() = 0;
    virtual int ClientAreaHeight() = 0;

    virtual void SetTimerEnabled(bool enabled) = 0;        // the idle animation's timer
    virtual void ShowMessage(const std::string& text) = 0; // modal; returns when closed
    virtual void ProcessMessages() = 0;                    // handles pending input, repaints, ticks
};

} // namespace simon
