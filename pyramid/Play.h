// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"
#include "ResultMessages.h"

#include <cstdint>

// One game of Pyramid on the deal in BoardBackup: a free King goes with one
// press, two free cards adding up to 13 with a press on each. Play keeps the
// list of free cells so that after every removal it can tell at once whether
// the game is won or stuck. Its operations are PyramidGame's (Play.cpp);
// these are its sizes and states.

namespace pyramid {

constexpr int FreeListCapacity = 15;  // 8 stock columns + 7 pyramid columns
constexpr std::uint8_t KingRank = 13; // a King goes alone

// ClickState values.
constexpr std::uint8_t ClickNoGame = 0; // no game since the program started: presses do nothing
constexpr std::uint8_t ClickWaitFirst = 1;
constexpr std::uint8_t ClickWaitSecond = 2; // FirstCard is picked and highlighted

} // namespace pyramid
