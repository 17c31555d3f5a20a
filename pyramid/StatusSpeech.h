// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QAccessibleEvent;
class QLabel;
class QWidget;

// How a phrase reaches the player's own screen reader: the bar's clock is the
// window's status bar to a screen reader, and a notice inside it, never
// drawn, takes each phrase and is shown to the screen reader. Orca speaks a
// notice in a status bar by its text alone, with no role word before it.
// The bar itself is a plain panel of the window, not a window of its own, so
// that a screen reader's review of the window reaches everything in it.
// Nothing is made or sent while no assistive technology listens.
class StatusSpeech : public QObject {
    Q_OBJECT
public:
    StatusSpeech(QWidget* bar, QLabel* clock);
    ~StatusSpeech() override;

    void Say(const std::string& phrase);
    const QString& LastSaid() const { return said_; }

    // Tests take the events a screen reader would be sent: while a sink is
    // set, every event goes to it instead of to Qt's accessibility bridge.
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    void SendEventsTo(EventSink sink);

    static StatusSpeech* Of(const QObject* object); // for the bar, the clock or the notice
    QObject* Notice() const { return notice_; }
    QLabel* Clock() const { return clock_; }
    QWidget* Bar() const { return bar_; }

private:
    void Send(QAccessibleEvent& event);

    QWidget* bar_;
    QLabel* clock_;
    QObject* notice_; // a child of the clock: it dies with it
    QString said_;
    EventSink sink_;
};
