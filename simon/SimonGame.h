// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ResultMessages.h"
#include "SimonRules.h"
#include "SimonView.h"

#include <cstdint>
#include <string>

namespace simon {

// The Simple Simon game: the tableau, its moves, and what the window's timer
// and buttons set going. Cards are named by slot (0..51), the index of a
// sprite in the window's deck; which face a slot shows is the view's business.
// Columns and depths count from 1, as on the table.
class SimonGame {
public:
    struct Location {
        std::uint8_t Column = 0;
        std::uint8_t Depth = 0;
    };

    explicit SimonGame(SimonView& view)
        : view_(view)
    {
    }

    // Columns[c][d], d = 1..ColumnLength[c]: the slot at depth d of column c,
    // depth 1 farthest back. Row 0 and depth 0 are never used; entries past a
    // column's length are stale.
    std::uint8_t Columns[ColumnCount + 1][MaxDepth + 1]{};
    std::uint8_t ColumnLength[ColumnCount + 1]{};
    // Where each slot lies. Only PutCard writes it: a card that left the table
    // with its suit keeps its last entry.
    Location CardLocation[SlotCount]{};

    bool Dragging = false;             // a run is selected, highlighted and follows the pointer
    std::uint8_t GrabbedCard = 0;      // first card of the last selected run
    std::uint8_t SuitsLeft = 0;        // suits not yet removed in this game
    std::int32_t DownX = 0, DownY = 0; // last left press on a card, in its own coordinates

    // True while a completed suit is falling: the event loop runs inside the
    // fall, and no press may start anything until it ends.
    bool Falling() const { return falling_; }

    // Tableau.
    void PutCard(int column, std::uint8_t slot);
    void DealColumns();
    void DrawTable();

    // A game: a fresh deal, drawn, with the idle animation stopped. The deck
    // is made first if no tick has made it yet.
    void BeginPlay();
    // Ends a game: the idle animation resumes and the box tells the result.
    // From then until the next deal no input moves a card.
    void ShowResult(bool won);

    // What the window's timer and buttons set going. A tick hides the cards
    // and stamps a random face at a random point of the table; Start deals
    // the deck as it stands, NewGame shuffles it first, GiveUp ends the game
    // as lost, putting back a run still being dragged. While a suit falls
    // the buttons do nothing.
    void Tick();
    void Start();
    void NewGame();
    void GiveUp();

    // Moves.
    void SelectRun(std::uint8_t slot);
    void DeselectRun();
    bool CanDrop(int column);
    void MoveRun(int column);
    void ReturnRun();
    void CheckCompleteSuit(int column);
    void RemoveSuit(int column);

    // Input: the card handlers get the pressed sprite's slot and the point in
    // its own coordinates; the table handler reacts to any button.
    void CardMouseDown(std::uint8_t slot, bool leftButton, int x, int y);
    void CardMouseMove(std::uint8_t slot, int x, int y);
    void CardMouseUp(std::uint8_t slot, bool leftButton, int x, int y);
    void ImageTableMouseDown(int x, int y);

    // Whether the slot lies in a column at the depth CardLocation gives.
    bool OnTable(std::uint8_t slot) const;

private:
    void MakeDeck();
    void LayOut(std::uint8_t slot);
    SimonView& view_;
    bool deckMade_ = false;
    bool falling_ = false;
    // A result was shown and no deal has come since: the cards stay as the
    // game left them, hidden from the next tick, and take no input.
    bool ended_ = false;
};

} // namespace simon
