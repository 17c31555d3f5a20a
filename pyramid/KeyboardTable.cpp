// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardTable.h"
#include "FormPyramid.h"
#include "TableAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <utility>

using namespace pyramid;

namespace {

// The cursor's frame: black, yellow, black rings round the card, so that it
// stands out on white faces, red and black pips, and the teal table alike.
// It reaches FrameOutside pixels beyond the card and FrameInside into it, and
// lets every press through to the cards under it.
constexpr int FrameOutside = 4;
constexpr int FrameInside = 2;
constexpr int FrameRing = 2; // each of the three rings
static_assert(3 * FrameRing == FrameOutside + FrameInside);

class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* layer)
        : QWidget(layer)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(CardWidth + 2 * FrameOutside, CardHeight + 2 * FrameOutside);
        // Only the rings are painted; what lies inside shows through untouched.
        const QRect inner = rect().adjusted(3 * FrameRing, 3 * FrameRing, -3 * FrameRing, -3 * FrameRing);
        setMask(QRegion(rect()).subtracted(QRegion(inner)));
        hide();
    }

    void Around(const QRect& card) { move(card.topLeft() - QPoint(FrameOutside, FrameOutside)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor rings[] = {Qt::black, QColor(255, 255, 0), Qt::black};
        QRect ring = rect();
        for (const QColor& colour : rings) {
            painter.fillRect(ring, colour);
            ring.adjust(FrameRing, FrameRing, -FrameRing, -FrameRing);
        }
    }
};

KeyboardTable::EventSink eventSink;

} // namespace

void KeyboardTable::SetEventSink(EventSink sink)
{
    eventSink = std::move(sink);
}

bool KeyboardTable::Listening()
{
    return eventSink || QAccessible::isActive();
}

void KeyboardTable::Send(QAccessibleEvent& event)
{
    if (eventSink)
        eventSink(event);
    else
        QAccessible::updateAccessibility(&event);
}

KeyboardTable::KeyboardTable(TFormPyramid& form)
    : QObject(form.Layer())
    , form_(form)
    , layer_(form.Layer())
    , frame_(new CursorFrame(form.Layer()))
{
    InstallTableAccessibility();
    layer_->installEventFilter(this);
    // F6 is the desktop's key for the next part of a window: here the bar
    // and the table are the two parts.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), &form);
    connect(f6, &QShortcut::activated, this, [this] {
        if (HasFocus())
            LeaveTable();
        else
            EnterTable();
    });
}

bool KeyboardTable::HasFocus() const
{
    return layer_->hasFocus();
}

void KeyboardTable::EnterTable()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != layer_ && focus->window() == &form_)
        barFocus_ = focus;
    // Not by Tab: the bar's own Tab order never passes through the table.
    layer_->setFocus(Qt::ShortcutFocusReason);
    TableChanged();
}

void KeyboardTable::LeaveTable()
{
    // Back to the button the focus came from; the rules box, which hides as
    // it loses the focus, and the window itself send it to the new-game button.
    QWidget* target = barFocus_;
    if (!target || target->parentWidget() != form_.PanelMain || !target->isVisible() || !target->isEnabled())
        target = form_.ButtonBegin;
    target->setFocus(Qt::ShortcutFocusReason);
}

void KeyboardTable::GameStarted()
{
    cursor_.Reset(form_.Game().Board);
    TableChanged();
}

void KeyboardTable::TableChanged()
{
    const PyramidGame& game = form_.Game();
    if (game.GameRunning)
        cursor_.Follow(game.Board);
    else
        cursor_.Clear();
    UpdateFrame();
    if (Listening())
        Announce();
}

int KeyboardTable::CursorSlot() const
{
    if (!cursor_.Active())
        return -1;
    const std::uint8_t slot = form_.Game().Board[cursor_.At().Row][cursor_.At().Col];
    return slot == EMPTY ? -1 : slot;
}

void KeyboardTable::UpdateFrame()
{
    const int slot = CursorSlot();
    const TTrump* deck = form_.Deck();
    if (slot < 0 || !deck || !HasFocus()) {
        frame_->hide();
        return;
    }
    static_cast<CursorFrame*>(frame_)->Around(deck->Cards[slot]->geometry());
    frame_->raise(); // above every card, the ones a deal just stacked included
    frame_->show();
}

bool KeyboardTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == layer_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event)->key());
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            UpdateFrame();
            if (Listening()) {
                Announce();
                // Once this event is through, Qt tells a screen reader that the
                // table itself took the focus: the card under the cursor is
                // named again after that.
                if (event->type() == QEvent::FocusIn)
                    QTimer::singleShot(0, this, [this] {
                        announcedFocus_ = -2;
                        Announce();
                    });
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardTable::KeyPressed(int key)
{
    const BoardTable& board = form_.Game().Board;
    switch (key) {
    case Qt::Key_Up:
        cursor_.Move(CursorMove::Up, board);
        break;
    case Qt::Key_Down:
        cursor_.Move(CursorMove::Down, board);
        break;
    case Qt::Key_Left:
        cursor_.Move(CursorMove::Left, board);
        break;
    case Qt::Key_Right:
        cursor_.Move(CursorMove::Right, board);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const int slot = CursorSlot(); slot >= 0)
            PressCard(slot);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        LeaveTable();
        return true;
    default:
        return false; // the keys the window never answered still go on as before
    }
    TableChanged();
    return true;
}

void KeyboardTable::PressCard(int slot)
{
    const TTrump* deck = form_.Deck();
    if (!deck)
        return;
    TCard* card = deck->Cards[slot];
    // Only a card on show can be pressed, as with the mouse.
    if (!card->Visible() || !card->OnMouseDown)
        return;
    const QPoint middle(CardWidth / 2, CardHeight / 2);
    QPointer<TCard> alive(card);
    card->OnMouseDown(card, mbLeft, TShiftState{}, middle.x(), middle.y());
    if (alive && card->OnMouseUp)
        card->OnMouseUp(card, mbLeft, TShiftState{}, middle.x(), middle.y());
}

void KeyboardTable::PressCardLater(int slot)
{
    if (slot < 0 || slot >= CardCount)
        return;
    QTimer::singleShot(0, this, [this, slot] { PressCard(slot); });
}

QString KeyboardTable::CardPlace(int slot) const
{
    if (slot < 0 || slot >= CardCount)
        return {};
    return QString::fromStdString(PlaceText(form_.Game().CardPlace[slot]));
}

bool KeyboardTable::CardPressable(int slot) const
{
    const PyramidGame& game = form_.Game();
    if (!game.GameRunning || slot < 0 || slot >= CardCount)
        return false;
    const auto card = static_cast<std::uint8_t>(slot);
    return game.OnBoard(card) && game.IsFree(card);
}

bool KeyboardTable::CardPicked(int slot) const
{
    const PyramidGame& game = form_.Game();
    return game.GameRunning && game.ClickState == ClickWaitSecond && game.FirstCard == slot;
}

bool KeyboardTable::CardFocused(int slot) const
{
    return HasFocus() && slot >= 0 && slot == CursorSlot();
}

bool KeyboardTable::TableFocusedItself() const
{
    return HasFocus() && CursorSlot() < 0;
}

QString KeyboardTable::TableDescription() const
{
    const PyramidGame& game = form_.Game();
    if (!game.GameRunning)
        return QStringLiteral("カードはありません。新しいゲーム開始でカードが配られます");
    return QStringLiteral("残り%1枚").arg(game.CardsLeft);
}

void KeyboardTable::Announce()
{
    const TTrump* deck = form_.Deck();
    if (deck) {
        for (int slot = 0; slot < CardCount; ++slot) {
            const Shown now{CardPressable(slot), CardPicked(slot), CardFocused(slot)};
            Shown& was = announced_[static_cast<std::size_t>(slot)];
            if (now == was)
                continue;
            // One event for each state that changed: Qt's bridge to the
            // desktop passes on a single state of each event.
            QAccessible::State disabled, checked, focused;
            disabled.disabled = true;
            checked.checked = true;
            focused.focused = true;
            const std::pair<bool, QAccessible::State> changes[] = {{now.Pressable != was.Pressable, disabled},
                                                                   {now.Picked != was.Picked, checked},
                                                                   {now.Focused != was.Focused, focused}};
            was = now;
            for (const auto& [differs, changed] : changes) {
                if (!differs)
                    continue;
                QAccessibleStateChangeEvent event(deck->Cards[slot], changed);
                Send(event);
            }
        }
    }
    const QString description = TableDescription();
    if (description != announcedDescription_) {
        announcedDescription_ = description;
        QAccessibleEvent event(layer_, QAccessible::DescriptionChanged);
        Send(event);
    }
    // The focus event last, once the states it reads are current: the card
    // under the cursor, or the table itself when there is none.
    const int focus = !HasFocus() ? -2 : CursorSlot();
    if (focus != announcedFocus_) {
        announcedFocus_ = focus;
        if (focus >= 0 && deck) {
            QAccessibleEvent event(deck->Cards[focus], QAccessible::Focus);
            Send(event);
        } else if (focus == -1) {
            QAccessibleEvent event(layer_, QAccessible::Focus);
            Send(event);
        }
    }
}
