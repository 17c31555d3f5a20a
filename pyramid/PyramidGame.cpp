// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PyramidGame.h"

#include "Random.h"

#include <algorithm>
#include <cstdio>

// What the window's game buttons and timer set off. Between games each tick
// draws three numbers from the shared generator, so the order of these steps
// decides which deal the next new-game press makes.

namespace pyramid {

namespace {
constexpr std::int64_t MsPerSecond = 1000;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t MinutesPerHour = 60;
} // namespace

std::string ClockText(std::int64_t elapsedMs)
{
    const std::int64_t seconds = std::max<std::int64_t>(elapsedMs, 0) / MsPerSecond;
    const int min = static_cast<int>(seconds / SecondsPerMinute % MinutesPerHour);
    const int sec = static_cast<int>(seconds % SecondsPerMinute);
    char text[32];
    std::snprintf(text, sizeof text, "%3d分%2d秒", min, sec);
    return text;
}

void PyramidGame::NewGame()
{
    CreateDeckAndFirstDeal();
    MakeDeal();
    StartGame();
}

void PyramidGame::Replay()
{
    // Before the first tick this plays the deal made with the deck.
    CreateDeckAndFirstDeal();
    StartGame();
}

void PyramidGame::Tick()
{
    if (GameRunning) {
        ShowClock();
        return;
    }
    CreateDeckAndFirstDeal();
    view_.HideAllCards();
    DropRandomFace();
}

// The deck is made once, with the first deal: on the first tick, or on a game
// button pressed before it.
void PyramidGame::CreateDeckAndFirstDeal()
{
    if (deckMade_)
        return;
    deckMade_ = true;
    view_.CreateDeck();
    MakeDeal();
}

void PyramidGame::ShowClock()
{
    // The text changes with the elapsed whole second and with nothing else,
    // so the tick after this one is wanted when the next second is due. A
    // tick that comes earlier all the same (the window was just seen again)
    // stops at the comparison and formats nothing.
    const std::int64_t elapsedMs = view_.MonotonicMs() - StartTime;
    const std::int64_t shownMs = std::max<std::int64_t>(elapsedMs, 0);
    view_.NextTickIn(MsPerSecond - shownMs % MsPerSecond);
    const std::int64_t second = shownMs / MsPerSecond;
    if (second == clockSecond_)
        return;
    clockSecond_ = second;
    view_.ShowClockText(ClockText(elapsedMs));
}

// A point anywhere on the client area, bar included, then the card whose face
// is dropped centred on it: width, height, card, in that order.
void PyramidGame::DropRandomFace()
{
    const int x = static_cast<int>(Random(static_cast<std::uint32_t>(view_.ClientAreaWidth())));
    const int y = static_cast<int>(Random(static_cast<std::uint32_t>(view_.ClientAreaHeight())));
    const auto slot = static_cast<std::uint8_t>(Random(CardCount));
    lastDrop_ = {slot, FaceLeftAround(x), FaceTopAround(y)};
    view_.StampFace(slot, lastDrop_.Left, lastDrop_.Top);
}

} // namespace pyramid
