// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// The desktop's accessibility switch (org.a11y.Status on the session bus:
// IsEnabled, ScreenReaderEnabled) may be turned on long after the program
// started, as when a player starts the screen reader under a running game.
// Qt's bridge to the accessibility bus reads the switch only when it starts,
// or when the bus launcher appears; this watch asks the bridge to read it
// again whenever it changes, so the program becomes accessible then.
//
// Called once, after the application object is made and before any window
// is shown. It costs one match rule on the session bus, and nothing once the
// bridge is on. Does nothing where there is no session bus, or where Qt's
// bridge follows the switch by itself.
void WatchAccessibilitySwitch();

// Called on the event loop once Qt's accessibility turns on, at start or
// later: a window says then what a screen reader that has just arrived
// needs to hear first (where the keyboard focus is).
void OnAccessibilityActive(std::function<void()> call);
