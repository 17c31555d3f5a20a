// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaretRest.h"
#include "WindowSight.h"

#include <QApplication>
#include <utility>

TCaretRest& TCaretRest::Instance()
{
    static TCaretRest rest;
    return rest;
}

void TCaretRest::Follow(TWindowSight* sight)
{
    // The rest lives as long as the program, so the connections need no guard.
    QObject::connect(sight, &TWindowSight::SeenChanged, [this, sight](bool seen) { SeenChanged(sight, seen); });
    // A window going away leaves the count, and leaves the carets as they are.
    QObject::connect(sight, &QObject::destroyed, [this, sight] { seen_.erase(sight); });
    if (sight->Seen())
        SeenChanged(sight, true);
}

void TCaretRest::SeenChanged(const QObject* sight, bool seen)
{
    const bool changed = seen ? seen_.insert(sight).second : seen_.erase(sight) > 0;
    if (!changed)
        return;
    if (!seen && seen_.empty() && QApplication::cursorFlashTime() > 0) {
        restingFlashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0); // a text box with the focus stops its blink timer
    } else if (seen && seen_.size() == 1 && restingFlashTime_ > 0) {
        QApplication::setCursorFlashTime(std::exchange(restingFlashTime_, 0));
    }
}
