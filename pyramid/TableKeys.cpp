// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableKeys.h"
#include "CursorFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

using namespace pyramid;

TableKeys::TableKeys(QWidget* window, const BoardTable& board, QWidget* bar, QWidget* fallback)
    : QWidget(window)
    , board_(board)
    , bar_(bar)
    , fallback_(fallback)
    , frame_(new CursorFrame(this)) // the layer's first child, as a screen reader lists them
{
    // F6 is the desktop's key for the next part of a window: here the bar
    // and the table are the two parts.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), window);
    connect(f6, &QShortcut::activated, this, [this] {
        if (hasFocus())
            Leave();
        else
            Enter();
    });
}

const QWidget* TableKeys::Frame() const
{
    return frame_;
}

void TableKeys::Enter()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && focus->window() == window())
        barFocus_ = focus;
    // Not by Tab: the bar's own Tab order never passes through the table.
    setFocus(Qt::ShortcutFocusReason);
}

void TableKeys::Leave()
{
    // Back to the control the focus came from; the rules box, which hides as
    // it loses the focus, and the window itself send it to the fallback.
    QWidget* target = barFocus_;
    if (!target || target->parentWidget() != bar_ || !target->isVisible() || !target->isEnabled())
        target = fallback_;
    target->setFocus(Qt::ShortcutFocusReason);
}

void TableKeys::Dealt()
{
    cursor_.Reset(board_);
    CursorChanged();
}

void TableKeys::Follow(bool gameRunning)
{
    if (gameRunning)
        cursor_.Follow(board_);
    else
        cursor_.Clear();
    CursorChanged();
}

std::optional<int> TableKeys::CursorSlot() const
{
    return cursor_.CardOn(board_);
}

void TableKeys::CursorChanged()
{
    UpdateFrame();
    const std::optional<int> slot = CursorSlot();
    if (slot != shownSlot_) {
        shownSlot_ = slot;
        emit CursorMoved(slot);
    }
}

void TableKeys::UpdateFrame()
{
    if (!hasFocus() || !CursorSlot()) {
        frame_->hide();
        return;
    }
    const ScreenPos at = CellScreenPos(cursor_.At().Row, cursor_.At().Col);
    frame_->ShowAround(QRect(at.Left, at.Top, CardWidth, CardHeight));
}

void TableKeys::keyPressEvent(QKeyEvent* event)
{
    CursorMove move;
    switch (event->key()) {
    case Qt::Key_Up:
        move = CursorMove::Up;
        break;
    case Qt::Key_Down:
        move = CursorMove::Down;
        break;
    case Qt::Key_Left:
        move = CursorMove::Left;
        break;
    case Qt::Key_Right:
        move = CursorMove::Right;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const std::optional<int> slot = CursorSlot())
            emit PressAsked(*slot);
        return;
    case Qt::Key_Tab: // with Ctrl or Alt held; plain Tab comes through focusNextPrevChild
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        Leave();
        return;
    default:
        QWidget::keyPressEvent(event); // the keys the window never answered still go on as before
        return;
    }
    const bool wasActive = cursor_.Active();
    const pyramid::Cell from = cursor_.At();
    cursor_.Move(move, board_);
    if (wasActive && cursor_.At() == from) {
        emit EdgeReached(move);
        return;
    }
    CursorChanged();
}

bool TableKeys::focusNextPrevChild(bool next)
{
    if (!hasFocus())
        return QWidget::focusNextPrevChild(next);
    Leave();
    return true;
}

void TableKeys::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    UpdateFrame();
    emit FocusChanged(true);
}

void TableKeys::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Nothing but the keys' own frame: the window may be going down.
    frame_->hide();
    emit FocusChanged(false);
}
