// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

// Shows text in a modal box with one OK button, centred on the screen and
// titled with the application's name; carriage returns in the text are line
// breaks. Returns when the player has closed it. Timer ticks go on meanwhile.
void ShowMessage(const std::string& text);

// Tests answer the box: while a hook is set, ShowMessage calls it instead of
// opening a box, and returns when the hook returns.
using MessageHook = std::function<void(const std::string& text)>;
void SetMessageHook(MessageHook hook);
