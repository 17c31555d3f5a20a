// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TableReader.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QAccessibleEvent;
class QWidget;

// The Pyramid table on Qt's accessibility: the table widget, the card sprites
// on it and the window round it are described to a screen reader from a
// TableReader, and the reader's changes go out as Qt's accessibility events.
// Nothing is made until an assistive technology asks. A card's press action
// is asked for by PressAsked, from the event loop right after, so that the
// caller is answered at once even when the press ends the game and its box
// waits for the player.
class TableAccessibility : public QObject, private pyramid::TableReaderView {
    Q_OBJECT
public:
    // `table` is the widget the card sprites lie on, their slots in their Tags.
    TableAccessibility(const pyramid::PyramidGame& game, QWidget* table);
    ~TableAccessibility() override;

    const pyramid::TableReader& Reader() const { return reader_; }

    // After anything that may have changed the game.
    void Update();
    // What the keyboard says.
    void CursorAt(std::optional<int> slot);
    void TableFocus(bool tableHasFocus);

    void PressLater(int slot);

    // Tests take the events a screen reader would be sent: while a sink is
    // set, every event goes to it instead of to Qt's accessibility bridge.
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    void SendEventsTo(EventSink sink);

    // The one describing this table, its sprites or the window round it.
    static TableAccessibility* Of(QWidget* table);

signals:
    void PressAsked(int slot);

private:
    bool Listening() override;
    void CardStateChanged(std::uint8_t slot, pyramid::CardState state) override;
    void DescriptionChanged() override;
    void FocusChanged(std::optional<std::uint8_t> card) override;
    QObject* Sprite(std::uint8_t slot) const;
    void Send(QAccessibleEvent& event);
    void AnnounceVisible();

    QWidget* table_;
    pyramid::TableReader reader_;
    EventSink sink_;
    // Whether each card was last said to be visible on the desktop's bus.
    std::array<bool, pyramid::CardCount> announcedVisible_{};
};
