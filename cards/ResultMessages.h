// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The end of a game, the same two texts in both games: three carriage returns
// (blank lines in the box), three ideographic spaces each side of the word.
inline constexpr const char* WinMessage = "\r\r\r\u3000\u3000\u3000おめでとう\u3000\u3000\u3000\r\r\r";
inline constexpr const char* LossMessage = "\r\r\r\u3000\u3000\u3000残念でした\u3000\u3000\u3000\r\r\r";
