// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusSpeech.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>

namespace {

QHash<const QObject*, StatusSpeech*>& Speakers()
{
    static QHash<const QObject*, StatusSpeech*> speakers;
    return speakers;
}

// The clock, a status bar holding the notice besides its own text.
class StatusBarAccessible : public QAccessibleWidget {
public:
    StatusBarAccessible(QLabel* clock, StatusSpeech* speech)
        : QAccessibleWidget(clock, QAccessible::StatusBar)
        , speech_(speech)
    {
    }

    int childCount() const override { return speech_ ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && speech_ ? QAccessible::queryAccessibleInterface(speech_->Notice()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && speech_ && child->object() == speech_->Notice() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QPointer<StatusSpeech> speech_;
};

// The notice: no widget, nothing drawn; its name is the last phrase said.
class NoticeAccessible : public QAccessibleObject {
public:
    NoticeAccessible(QObject* notice, StatusSpeech* speech)
        : QAccessibleObject(notice)
        , speech_(speech)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return speech_ ? QAccessible::queryAccessibleInterface(speech_->Clock()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override
    {
        QAccessibleInterface* bar = parent();
        return bar ? bar->window() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && speech_ ? speech_->LastSaid() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !speech_ || speech_->LastSaid().isEmpty();
        return s;
    }
    // It takes no room on screen: a review of the window (Orca's flat
    // review) leaves it out and reads the clock where it lies, not the last
    // phrase said over it.
    QRect rect() const override { return QRect(); }

private:
    QPointer<StatusSpeech> speech_;
};

QAccessibleInterface* StatusFactory(const QString&, QObject* object)
{
    StatusSpeech* speech = StatusSpeech::Of(object);
    if (!speech)
        return nullptr;
    if (object == speech->Notice())
        return new NoticeAccessible(object, speech);
    if (object == speech->Clock())
        return new StatusBarAccessible(speech->Clock(), speech);
    // The bar: a panel of the window, not a frame of its own.
    return new QAccessibleWidget(speech->Bar(), QAccessible::Pane);
}

} // namespace

StatusSpeech::StatusSpeech(QWidget* bar, QLabel* clock)
    : QObject(clock)
    , bar_(bar)
    , clock_(clock)
    , notice_(new QObject(clock))
{
    static const bool installed = [] {
        QAccessible::installFactory(StatusFactory);
        return true;
    }();
    (void)installed;
    for (const QObject* object : {static_cast<QObject*>(bar_), static_cast<QObject*>(clock_), notice_})
        Speakers().insert(object, this);
}

StatusSpeech::~StatusSpeech()
{
    for (const QObject* object : {static_cast<QObject*>(bar_), static_cast<QObject*>(clock_), notice_})
        Speakers().remove(object);
}

StatusSpeech* StatusSpeech::Of(const QObject* object)
{
    return object ? Speakers().value(object) : nullptr;
}

void StatusSpeech::SendEventsTo(EventSink sink)
{
    sink_ = std::move(sink);
}

void StatusSpeech::Say(const std::string& phrase)
{
    if (phrase.empty() || (!sink_ && !QAccessible::isActive()))
        return;
    said_ = QString::fromStdString(phrase);
    // The new name first, so that a screen reader reading it on the show
    // reads this phrase and not a kept copy of the last one.
    QAccessibleEvent named(notice_, QAccessible::NameChanged);
    Send(named);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    Send(shown);
}

void StatusSpeech::Send(QAccessibleEvent& event)
{
    if (sink_)
        sink_(event);
    else
        QAccessible::updateAccessibility(&event);
}
