// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets the event loop handle everything that is waiting (input, repaints,
// timer ticks) and returns; used by handlers that animate in a loop.
void ProcessMessages();

// Sets the process up before the first window: the Japanese font
// substitutions and the watch of the desktop's accessibility switch. Nothing
// is set for high-DPI screens; Qt scales the windows by itself.
void InitApplication();

// What start-up leaves until the main window is on screen: the check for a
// Japanese font, which reads the whole font list.
void MainWindowShown();
