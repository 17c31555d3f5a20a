// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TableCursor.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class CursorFrame;

// The Pyramid window's card layer as the keyboard reaches it.
//
// F6 moves the keyboard focus from the bar to the table and back. On the
// table the arrow keys move a cursor from card to card, Space and Enter ask
// for the card under it to be pressed, and Tab, Shift+Tab and Escape go back
// to the bar control the focus came from. The cursor is drawn as a frame
// round its card only while the table has the focus, so that the window looks
// as it always did to a player who never touches these keys.
//
// It reads the board it is given and nothing else of the game; what it knows
// (the card under the cursor, whether it has the focus) it says by signals.
class TableKeys : public QWidget {
    Q_OBJECT
public:
    // `bar` holds the controls the focus comes from; it goes back to
    // `fallback` when the one it came from can no longer take it.
    TableKeys(QWidget* window, const pyramid::BoardTable& board, QWidget* bar, QWidget* fallback);

    // A deal has just been laid out for a game: the cursor goes to the apex.
    void Dealt();
    // After a press or the end of a game: a cursor on a taken card moves on,
    // and between games there is none.
    void Follow(bool gameRunning);

    void Enter();
    void Leave();
    const pyramid::TableCursor& Cursor() const { return cursor_; }
    const QWidget* Frame() const;

signals:
    // The card under the cursor, none between games or on an empty table.
    void CursorMoved(std::optional<int> slot);
    void FocusChanged(bool hasFocus);
    // Space or Enter on the card under the cursor.
    void PressAsked(int slot);
    // An arrow that left the cursor where it was: no card lies that way.
    void EdgeReached(pyramid::CursorMove move);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab leave the table: the bar's own order never passes through it.
    bool focusNextPrevChild(bool next) override;

private:
    std::optional<int> CursorSlot() const;
    void CursorChanged();
    void UpdateFrame();

    const pyramid::BoardTable& board_;
    QWidget* bar_;
    QWidget* fallback_;
    CursorFrame* frame_; // a child: it dies with the layer
    pyramid::TableCursor cursor_;
    std::optional<int> shownSlot_; // what CursorMoved last said
    QPointer<QWidget> barFocus_;   // where the focus came from, and goes back to
};
