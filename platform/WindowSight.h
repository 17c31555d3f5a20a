// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

// Whether a top-level window can be seen: its native window is exposed. One
// minimised, unmapped by the window manager (on another workspace), hidden or
// never shown (it has no native window then) cannot be. A window covered by
// others still counts as seen: the display server does not say so.
class TWindowSight : public QObject {
    Q_OBJECT
public:
    // The one watch of the window that `widget` lies in, made on first use;
    // it lives as long as that window. Every form has one.
    static TWindowSight* Of(QWidget* widget);

    bool Seen() const { return seen_; }

    // The window is on screen through `shown`, a top-level that draws it
    // (a zoomed view of it), or itself again with null: what can be seen is that.
    void ShowThrough(QWidget* shown);

signals:
    void SeenChanged(bool seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TWindowSight(QWidget* window);
    void Update();
    void SetSeen(bool seen);

    QWidget* Shown() const { return shown_ ? shown_.data() : window_; }

    QWidget* window_;
    QPointer<QWidget> shown_;
    QPointer<QWindow> handle_; // the native window once there is one
    bool seen_ = false;
};
