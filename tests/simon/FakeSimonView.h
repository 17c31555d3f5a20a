// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Shuffle.h"
#include "SimonView.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace simon {

// A window without a window: keeps what the game did to the sprites and the
// table so tests can look at it, and lets a test act inside the event loop
// passes of a fall (OnProcessMessages) and as a box opens (OnMessage). Its
// sprites exist from the start, hidden and in creation order, so a test can
// lay out faces before any deal; MakeDeck only logs.
//
// Calls logs, in order, what the window's timer and buttons set going: "make
// deck", "hide all", "shuffle", "stamp <slot> at <left>,<top>", "table" (the
// repaint that starts a deal), "timer on", "timer off" and "box <text>". What
// is done to single cards is kept in their sprites instead.
class FakeSimonView : public SimonView {
public:
    struct Sprite {
        CardFace Face;
        int Left = 0, Top = 0;
        bool Visible = false, Selected = false;
        int Z = 0; // stacking: higher lies above
    };
    struct Fill {
        int Left, Top, Width, Height;
        TColor Color;
    };

    std::array<Sprite, SlotCount> Sprites{};
    std::vector<Fill> Fills;
    std::vector<std::string> Calls;
    std::vector<std::uint8_t> HiddenOrder; // every HideCard, in order
    std::vector<std::string> Messages;
    bool TimerEnabled = true;
    // The client area, the button panel included; the table fills it above the panel.
    int Width = DesignClientWidth, Height = DesignClientHeight;
    int ProcessCount = 0;
    std::function<void()> OnProcessMessages;
    std::function<void()> OnMessage; // the box has opened

    FakeSimonView()
    {
        for (int s = 0; s < SlotCount; ++s)
            Sprites[s].Face = {SortedSuit(static_cast<std::uint8_t>(s)), SortedRank(static_cast<std::uint8_t>(s))};
    }

    void MakeDeck() override { Calls.push_back("make deck"); }
    void HideAllCards() override
    {
        Calls.push_back("hide all");
        for (auto& sprite : Sprites)
            sprite.Visible = false;
    }
    // The deck's own shuffle, over these sprites' faces.
    void ShuffleDeck() override
    {
        Calls.push_back("shuffle");
        ShuffleSlots([this](std::uint8_t i, std::uint8_t j) { std::swap(Sprites[i].Face, Sprites[j].Face); });
    }

    CardFace Face(std::uint8_t slot) override { return Sprites[slot].Face; }
    int CardLeft(std::uint8_t slot) override { return Sprites[slot].Left; }
    int CardTop(std::uint8_t slot) override { return Sprites[slot].Top; }
    void MoveCard(std::uint8_t slot, int left, int top) override
    {
        Sprites[slot].Left = left;
        Sprites[slot].Top = top;
    }
    void ShowCard(std::uint8_t slot) override { Sprites[slot].Visible = true; }
    void HideCard(std::uint8_t slot) override
    {
        Sprites[slot].Visible = false;
        HiddenOrder.push_back(slot);
    }
    void BringToFront(std::uint8_t slot) override { Sprites[slot].Z = ++topZ_; }
    void SelectCard(std::uint8_t slot) override { Sprites[slot].Selected = true; }
    void DeselectCard(std::uint8_t slot) override { Sprites[slot].Selected = false; }

    void FillTable(TColor color) override
    {
        Calls.push_back("table");
        Fills.push_back({0, 0, Width, TableHeight(), color});
    }
    void FillTableRect(int left, int top, int width, int height, TColor color) override
    {
        Fills.push_back({left, top, width, height, color});
    }
    // Stamped faces are kept apart from the fills: TablePixel sees only the fills.
    void StampFace(std::uint8_t slot, int left, int top) override
    {
        Calls.push_back("stamp " + std::to_string(slot) + " at " + std::to_string(left) + "," + std::to_string(top));
    }
    TColor TablePixel(int x, int y) override
    {
        if (x < 0 || y < 0 || x >= Width || y >= TableHeight())
            return 0; // black outside the bitmap
        for (auto it = Fills.rbegin(); it != Fills.rend(); ++it)
            if (x >= it->Left && x < it->Left + it->Width && y >= it->Top && y < it->Top + it->Height)
                return it->Color;
        return clWhite; // a new bitmap is white
    }
    int TableHeight() override { return TableHeightOf(Height); }
    int ClientAreaWidth() override { return Width; }
    int ClientAreaHeight() override { return Height; }

    void SetTimerEnabled(bool enabled) override
    {
        Calls.push_back(enabled ? "timer on" : "timer off");
        TimerEnabled = enabled;
    }
    void ShowMessage(const std::string& text) override
    {
        Calls.push_back("box " + text);
        Messages.push_back(text);
        if (OnMessage)
            OnMessage();
    }
    void ProcessMessages() override
    {
        ++ProcessCount;
        if (OnProcessMessages)
            OnProcessMessages();
    }

    // The topmost visible sprite under a client point, or -1: where a real press would go.
    int SpriteAt(int x, int y) const
    {
        int found = -1;
        for (int s = 0; s < SlotCount; ++s) {
            const Sprite& sp = Sprites[s];
            if (sp.Visible && x >= sp.Left && x < sp.Left + CardWidth && y >= sp.Top && y < sp.Top + CardHeight
                && (found < 0 || sp.Z > Sprites[found].Z))
                found = s;
        }
        return found;
    }

private:
    int topZ_ = 0;
};

} // namespace simon
