// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>

// A broken invariant stops the run at once: the message says what broke, and
// the trap makes libFuzzer keep the input that did it.
inline void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    __builtin_trap();
}
