// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "PyramidGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pyramid {

// The states of a card that a screen reader is told of when they change.
enum class CardState {
    Pressable, // free, in a game in progress: a press takes or picks it
    Picked,    // the picked first card of a pair
    Focused,   // under the cursor of the focused table
};

// Where the reader's changes go: Qt's accessibility bridge in the window, a
// recording in tests.
class TableReaderView {
public:
    virtual ~TableReaderView() = default;
    // Nothing is compared or sent while nobody listens.
    virtual bool Listening() = 0;
    virtual void CardStateChanged(std::uint8_t slot, CardState state) = 0;
    virtual void DescriptionChanged() = 0;
    // The focus went to this card, or to the table itself when there is none.
    virtual void FocusChanged(std::optional<std::uint8_t> card) = 0;
};

// The Pyramid table as a screen reader reads it: every card a control named
// as a player says it (ハートの7), placed where it lies, pressable while a
// press can take or pick it, picked while it is the first card of a pair, and
// focused under the cursor; the table itself with its description. It reads
// the game and is told where the keyboard's cursor is; after each change it
// sends, through its view, only what changed: one event per card state, then
// the description, then the focus once the states it reads are current.
class TableReader {
public:
    TableReader(const PyramidGame& game, TableReaderView& view)
        : game_(game)
        , view_(view)
    {
    }

    static std::string TableName();
    // Where the slot's card lies in the last deal, "" for a byte that is no card.
    std::string Place(int slot) const;
    // The place followed by whether the card can be taken now: what a
    // screen reader says after the card's name, and again on where-am-I.
    std::string CardDescription(int slot) const;
    std::string Description() const;
    bool Pressable(int slot) const;
    bool Picked(int slot) const;
    bool Focused(int slot) const;
    bool TableFocusedItself() const; // focused, with no card to be on

    // What the keyboard says: the card under its cursor, and whether the table has the focus.
    void CursorAt(std::optional<int> slot);
    void TableFocus(bool focused);

    // After anything that may have changed what is read: sends the changes.
    void Update();
    // The next Update names the focus again, unchanged or not: the table's
    // own focus event may have just been sent by the toolkit.
    void ForgetFocus() { announcedFocus_.reset(); }

private:
    struct Shown {
        bool Pressable = false;
        bool Picked = false;
        bool Focused = false;
        bool operator==(const Shown&) const = default;
    };
    // The focus on the table: a card, or the table itself.
    struct Focus {
        std::optional<std::uint8_t> Card;
        bool operator==(const Focus&) const = default;
    };
    std::optional<Focus> FocusNow() const; // none while the focus is elsewhere

    const PyramidGame& game_;
    TableReaderView& view_;
    std::optional<int> cursor_;
    bool tableFocus_ = false;
    // What was last sent, so that only changes are.
    std::array<Shown, CardCount> announced_{};
    std::optional<Focus> announcedFocus_;
    std::string announcedDescription_;
};

} // namespace pyramid
