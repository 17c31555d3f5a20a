// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableReader.h"
#include "TableCursor.h"
#include "TablePhrases.h"

#include <utility>

namespace pyramid {

namespace {
// Answers what a screen reader asks about the Pyramid table and reports when those answers change.
// Each query is worked out on the spot from the game, the cursor and the focus flag, so Update can
// run the same queries again and compare them with what it last announced. The cursor and focus
// setters only store: the view hears of them at the next Update.
bool IsSlot(int slot)
{
    return slot >= 0 && slot < CardCount;
}
} // namespace

std::string TableReader::TableName()
{
    return "テーブル";
}

std::string TableReader::Place(int slot) const
{
    if (!IsSlot(slot))
        return {};
    return PlaceText(game_.CardPlace[slot]);
}

std::string TableReader::CardDescription(int slot) const
{
    std::string description = Place(slot);
    // The check keeps the cast from wrapping: 256 would become 0 and add the state of card 0 to an
    // empty place.
    if (IsSlot(slot))
        if (const std::string state = TakeState(game_, static_cast<std::uint8_t>(slot)); !state.empty())
            description += "、" + state;
    return description;
}

std::string TableReader::Description() const
{
    if (!game_.GameRunning)
        return "カードはありません。新しいゲーム開始でカードが配られます";
    return "残り" + std::to_string(game_.CardsLeft) + "枚";
}

bool TableReader::Pressable(int slot) const
{
    if (!game_.GameRunning || !IsSlot(slot))
        return false;
    const auto card = static_cast<std::uint8_t>(slot);
    return game_.OnBoard(card) && game_.IsFree(card);
}

bool TableReader::Picked(int slot) const
{
    return game_.GameRunning && game_.ClickState == ClickWaitSecond && game_.FirstCard == slot;
}

bool TableReader::Focused(int slot) const
{
    return tableFocus_ && IsSlot(slot) && cursor_ == slot;
}

bool TableReader::TableFocusedItself() const
{
    return tableFocus_ && !cursor_;
}

void TableReader::CursorAt(std::optional<int> slot)
{
    // A slot out of range is stored as no cursor, so FocusNow can narrow a set cursor_ to a byte
    // unchecked.
    cursor_ = slot && IsSlot(*slot) ? slot : std::nullopt;
}

void TableReader::TableFocus(bool focused)
{
    tableFocus_ = focused;
}

std::optional<TableReader::Focus> TableReader::FocusNow() const
{
    if (!tableFocus_)
        return std::nullopt;
    if (!cursor_)
        return Focus{};
    return Focus{static_cast<std::uint8_t>(*cursor_)};
}

void TableReader::Update()
{
    // The announced copies stay untouched meanwhile, so the first Update with a listener sends
    // whatever differs by then.
    if (!view_.Listening())
        return;
    for (int slot = 0; slot < CardCount; ++slot) {
        const Shown now{Pressable(slot), Picked(slot), Focused(slot)};
        Shown& was = announced_[static_cast<std::size_t>(slot)];
        if (now == was)
            continue;
        // Stored before the view is called, so an Update started from inside a callback does not
        // send this card's change again.
        const Shown before = std::exchange(was, now);
        const auto card = static_cast<std::uint8_t>(slot);
        // One event for each state that changed: Qt's bridge to the desktop
        // passes on a single state of each event.
        if (now.Pressable != before.Pressable)
            view_.CardStateChanged(card, CardState::Pressable);
        if (now.Picked != before.Picked)
            view_.CardStateChanged(card, CardState::Picked);
        if (now.Focused != before.Focused)
            view_.CardStateChanged(card, CardState::Focused);
    }
    if (std::string description = Description(); description != announcedDescription_) {
        announcedDescription_ = std::move(description);
        view_.DescriptionChanged();
    }
    const std::optional<Focus> focus = FocusNow();
    if (focus != announcedFocus_) {
        // Losing the focus is recorded though not sent, so a return to the same card is announced
        // again.
        announcedFocus_ = focus;
        if (focus)
            view_.FocusChanged(focus->Card);
    }
}

} // namespace pyramid
