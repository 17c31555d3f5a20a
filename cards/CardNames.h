// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// A card as a Japanese player says it: the suit, の, the rank, as in
// ハートの7 or スペードのクイーン. Screen readers read the cards by these
// names. Plain C++, so that the names are checked without a window.
inline std::string CardName(std::uint8_t suit, std::uint8_t rank)
{
    static const char* const Suits[] = {"クラブ", "ダイヤ", "ハート", "スペード"}; // by TCard::Suit
    static const char* const Courts[] = {"ジャック", "クイーン", "キング"};
    if (suit > 3 || rank < 1 || rank > 13)
        return {};
    std::string name = Suits[suit];
    name += "の";
    if (rank == 1)
        name += "エース";
    else if (rank >= 11)
        name += Courts[rank - 11];
    else
        name += std::to_string(rank);
    return name;
}
