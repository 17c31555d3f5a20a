// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <set>

class QObject;
class TWindowSight;

// While none of the windows it follows can be seen, after one has been, text
// carets do not blink: a blink nobody sees would only wake the program twice
// a second. The platform's flash time comes back the moment one can be seen.
class TCaretRest {
public:
    // The program's one rest, which every form's sight joins.
    static TCaretRest& Instance();
    void Follow(TWindowSight* sight);

private:
    TCaretRest() = default;
    void SeenChanged(const QObject* sight, bool seen);

    std::set<const QObject*> seen_; // the followed windows that can be seen now
    int restingFlashTime_ = 0;      // to give back when one can be seen again; 0 while carets blink
};
