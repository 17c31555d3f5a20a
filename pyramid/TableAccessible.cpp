// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableAccessible.h"
#include "Card.h"
#include "CardNames.h"
#include "Form.h"
#include "KeyboardTable.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The table a widget is the layer of, if any: the KeyboardTable lives on the
// layer that holds the cards.
KeyboardTable* TableOf(QWidget* layer)
{
    return layer ? layer->findChild<KeyboardTable*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

class CardAccessible : public QAccessibleWidget {
public:
    CardAccessible(TCard* card, KeyboardTable* table)
        : QAccessibleWidget(card, QAccessible::Button)
        , table_(table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(CardName(Card()->Suit, Card()->Rank));
        case QAccessible::Description:
            return table_ ? table_->CardPlace(Card()->Tag) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state(); // hidden cards: invisible
        if (!table_)
            return s;
        const int slot = Card()->Tag;
        s.disabled = !table_->CardPressable(slot);
        s.focusable = true;
        s.focused = table_->CardFocused(slot);
        s.checkable = true;
        s.checked = table_->CardPicked(slot);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && table_)
            table_->PressCardLater(Card()->Tag);
    }

private:
    TCard* Card() const { return static_cast<TCard*>(widget()); }
    QPointer<KeyboardTable> table_;
};

class TableAreaAccessible : public QAccessibleWidget {
public:
    TableAreaAccessible(QWidget* layer, KeyboardTable* table)
        : QAccessibleWidget(layer, QAccessible::Pane)
        , table_(table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral("テーブル");
        case QAccessible::Description:
            return table_ ? table_->TableDescription() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = table_ && table_->TableFocusedItself();
        return s;
    }

private:
    QPointer<KeyboardTable> table_;
};

QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* card = qobject_cast<TCard*>(widget)) {
        if (KeyboardTable* table = TableOf(card->parentWidget()))
            return new CardAccessible(card, table);
        return nullptr;
    }
    if (KeyboardTable* table = TableOf(widget))
        return new TableAreaAccessible(widget, table);
    // The window that holds such a table is a window to a screen reader, not
    // an unnamed filler.
    if (auto* form = qobject_cast<TForm*>(widget); form && TableOf(form->Layer()))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallTableAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}
