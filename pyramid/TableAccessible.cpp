// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableAccessible.h"
#include "Card.h"
#include "CardNames.h"
#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QTimer>

using namespace pyramid;

namespace {

// Each table widget and the one describing it; an entry goes with its describer.
QHash<const QWidget*, TableAccessibility*>& Tables()
{
    static QHash<const QWidget*, TableAccessibility*> tables;
    return tables;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A card is read by its name and place alone: Orca says no role word for a
// filler, where it says "push button" on every card of a button; its press
// action stays.
constexpr QAccessible::Role CardRole = QAccessible::Client;

class CardAccessible : public QAccessibleWidget {
public:
    CardAccessible(TCard* card, TableAccessibility* table)
        : QAccessibleWidget(card, CardRole)
        , table_(table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Text(CardName(Card()->Suit, Card()->Rank));
        case QAccessible::Description:
            return table_ ? Text(table_->Reader().CardDescription(Card()->Tag)) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state(); // hidden cards: invisible
        if (!table_)
            return s;
        const TableReader& reader = table_->Reader();
        const int slot = Card()->Tag;
        s.disabled = !reader.Pressable(slot);
        s.focusable = true;
        s.focused = reader.Focused(slot);
        s.checkable = true;
        s.checked = reader.Picked(slot);
        return s;
    }

    // Zoomed, the card stands on screen at the zoom's size as well as at its
    // place: both corners are mapped, not the top left and the card's own size.
    QRect rect() const override
    {
        const QWidget* card = widget();
        if (!card->isVisible())
            return QRect();
        const QPoint topLeft = card->mapToGlobal(QPointF(0, 0)).toPoint();
        const QPoint bottomRight = card->mapToGlobal(QPointF(card->width(), card->height())).toPoint();
        return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && table_)
            table_->PressLater(Card()->Tag);
    }

private:
    TCard* Card() const { return static_cast<TCard*>(widget()); }
    QPointer<TableAccessibility> table_;
};

class TableAreaAccessible : public QAccessibleWidget {
public:
    TableAreaAccessible(QWidget* layer, TableAccessibility* table)
        : QAccessibleWidget(layer, QAccessible::Pane)
        , table_(table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Text(TableReader::TableName());
        case QAccessible::Description:
            return table_ ? Text(table_->Reader().Description()) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = table_ && table_->Reader().TableFocusedItself();
        return s;
    }

private:
    QPointer<TableAccessibility> table_;
};

QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* card = qobject_cast<TCard*>(widget)) {
        if (TableAccessibility* table = TableAccessibility::Of(card->parentWidget()))
            return new CardAccessible(card, table);
        return nullptr;
    }
    if (TableAccessibility* table = TableAccessibility::Of(widget))
        return new TableAreaAccessible(widget, table);
    // The window that holds such a table is a window to a screen reader, not
    // an unnamed filler.
    if (auto* form = qobject_cast<TForm*>(widget); form && TableAccessibility::Of(form->Layer()))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

TableAccessibility::TableAccessibility(const PyramidGame& game, QWidget* table)
    : table_(table)
    , reader_(game, *this)
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
    Tables().insert(table, this);
}

TableAccessibility::~TableAccessibility()
{
    Tables().remove(table_);
}

TableAccessibility* TableAccessibility::Of(QWidget* table)
{
    return table ? Tables().value(table) : nullptr;
}

void TableAccessibility::Update()
{
    reader_.Update();
    AnnounceVisible();
}

// Qt's bridge to the desktop says only "showing" when a card's sprite is shown
// or hidden, though the card's states gain or lose "visible" with it. A screen
// reader that read a card while it was off the table keeps it as not visible
// and leaves it out of its review of the window (Orca's flat review). So each
// change of the card's visibility is said here too, on the bridge's own
// connection to the accessibility bus (Qt 6.4 names it "a11y") and at the
// path it gives the card.
void TableAccessibility::AnnounceVisible()
{
    if (sink_ || !QAccessible::isActive())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    for (QObject* child : table_->children()) {
        auto* card = qobject_cast<TCard*>(child);
        if (!card || card->Tag >= CardCount)
            continue;
        const bool visible = card->isVisible();
        bool& was = announcedVisible_[card->Tag];
        if (visible == was)
            continue;
        was = visible;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
        if (!iface)
            continue;
        const QString path =
            QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                         QStringLiteral("StateChanged"));
        QDBusArgument application;
        application.beginStructure();
        application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
        application.endStructure();
        signal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(QVariant(0)))
               << QVariant::fromValue(application);
        bus.send(signal);
    }
}

void TableAccessibility::CursorAt(std::optional<int> slot)
{
    reader_.CursorAt(slot);
    reader_.Update();
}

void TableAccessibility::TableFocus(bool tableHasFocus)
{
    reader_.TableFocus(tableHasFocus);
    reader_.Update();
    // Once the focus event is through, Qt tells a screen reader that the
    // table itself took the focus: the card under the cursor is named again
    // after that.
    if (tableHasFocus && Listening())
        QTimer::singleShot(0, this, [this] {
            reader_.ForgetFocus();
            reader_.Update();
        });
}

void TableAccessibility::PressLater(int slot)
{
    if (slot < 0 || slot >= CardCount)
        return;
    QTimer::singleShot(0, this, [this, slot] { emit PressAsked(slot); });
}

void TableAccessibility::SendEventsTo(EventSink sink)
{
    sink_ = std::move(sink);
}

bool TableAccessibility::Listening()
{
    return sink_ || QAccessible::isActive();
}

void TableAccessibility::Send(QAccessibleEvent& event)
{
    if (sink_)
        sink_(event);
    else
        QAccessible::updateAccessibility(&event);
}

QObject* TableAccessibility::Sprite(std::uint8_t slot) const
{
    for (QObject* child : table_->children())
        if (auto* card = qobject_cast<TCard*>(child); card && card->Tag == slot)
            return card;
    return nullptr;
}

void TableAccessibility::CardStateChanged(std::uint8_t slot, CardState state)
{
    QObject* sprite = Sprite(slot);
    if (!sprite)
        return; // no deck yet
    QAccessible::State changed;
    switch (state) {
    case CardState::Pressable:
        changed.disabled = true;
        break;
    case CardState::Picked:
        changed.checked = true;
        break;
    case CardState::Focused:
        changed.focused = true;
        break;
    }
    QAccessibleStateChangeEvent event(sprite, changed);
    Send(event);
}

void TableAccessibility::DescriptionChanged()
{
    QAccessibleEvent event(table_, QAccessible::DescriptionChanged);
    Send(event);
}

void TableAccessibility::FocusChanged(std::optional<std::uint8_t> card)
{
    QObject* target = card ? Sprite(*card) : table_;
    if (!target)
        return;
    QAccessibleEvent event(target, QAccessible::Focus);
    Send(event);
}
