// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEvent>
#include <QObject>
#include <QPaintEvent>

// Counts the paint events a widget gets and the pixels they cover, so that a
// benchmark can show how much of the table a tick repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    long long Events = 0;
    long long Pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                Pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};
