// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TableCursor.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QAccessibleEvent;
class QWidget;
class TFormPyramid;

// The Pyramid table as the keyboard and a screen reader reach it.
//
// F6 moves the keyboard focus from the bar to the table and back. On the
// table the arrow keys move a cursor from card to card, Space and Enter press
// the card under it just as a left click does, and Tab, Shift+Tab and Escape
// go back to the bar control the focus came from. The cursor is drawn as a
// frame round its card only while the table has the focus, so that the window
// looks as it always did to a player who never touches these keys.
//
// A screen reader sees every card as a button named as a player says it
// (ハートの7), placed where it lies, enabled while a press can take or pick
// it, checked while it is the picked first card, and focused under the
// cursor; its press action does what a left press does. None of this costs
// anything while no assistive technology listens.
class KeyboardTable : public QObject {
    Q_OBJECT
public:
    explicit KeyboardTable(TFormPyramid& form);

    // A deal has just been laid out for a game: the cursor goes to the apex.
    void GameStarted();
    // After anything that may have changed the table: a press, the end of a
    // game. Moves the cursor off a taken card, redraws the frame, and tells a
    // listening screen reader what changed.
    void TableChanged();

    void EnterTable();
    void LeaveTable();
    bool HasFocus() const;
    const pyramid::TableCursor& Cursor() const { return cursor_; }
    QWidget* Frame() const { return frame_; }

    // What the screen reader is told, slot by slot.
    QString CardPlace(int slot) const;
    bool CardPressable(int slot) const; // free, in a game in progress
    bool CardPicked(int slot) const;
    bool CardFocused(int slot) const; // under the cursor of the focused table
    bool TableFocusedItself() const;  // focused, with no card to be on
    QString TableDescription() const;
    // The press a screen reader's action asks for: it runs from the event
    // loop right after, so that the caller is answered at once even when the
    // press ends the game and its box waits for the player.
    void PressCardLater(int slot);

    // Tests take the events a screen reader would be sent: while a sink is
    // set, every event goes to it instead of to Qt's accessibility bridge.
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    static void SetEventSink(EventSink sink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(int key);
    void PressCard(int slot);
    int CursorSlot() const; // the slot under the cursor, -1 for none
    void UpdateFrame();
    void Announce();
    static bool Listening(); // a screen reader, or a test, takes the events
    static void Send(QAccessibleEvent& event);

    struct Shown {
        bool Pressable = false;
        bool Picked = false;
        bool Focused = false;
        bool operator==(const Shown&) const = default;
    };

    TFormPyramid& form_;
    QWidget* layer_;
    QWidget* frame_;
    pyramid::TableCursor cursor_;
    QPointer<QWidget> barFocus_; // where the focus came from, and goes back to
    // What a screen reader was last told, so that only changes are sent.
    std::array<Shown, 52> announced_{};
    int announcedFocus_ = -2; // slot, -1 for the table itself, -2 for neither
    QString announcedDescription_;
};
