// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The faces of slots 0 to 51 after the deck's shuffles, and the generator's
// state after them, as tests/simon/golden/simon_golden.py works them out
// from the rule (for n from 51 down to 1, exchange n with a draw of n + 1:
// 51 draws a shuffle). Faces read suit then rank: "S8" is the eight of spades.
namespace shuffle_golden {

// From the deck as made, the generator at state 0.
inline constexpr const char* ShuffledOnce =
    "S8 H4 HQ S10 D8 D3 H5 H2 DK S4 S7 SQ SK CQ DJ S6 SJ S9 C6 D5 S3 HK DQ S2 C7 H9 "
    "H3 C5 C9 D9 H10 D10 HJ HA CK H8 CJ SA H7 C3 D7 C4 D6 D4 C8 D2 H6 DA C10 S5 C2 CA";
inline constexpr std::uint32_t StateAfterOneShuffle = 2394477743u;

// A second shuffle goes on from there, over the faces as they stand.
inline constexpr const char* ShuffledTwice =
    "SA H3 S9 CA H2 HA S4 D6 C6 C2 H7 C8 SJ D4 DK C5 HQ S5 C9 SK H4 H5 S6 H9 DJ D7 "
    "CJ D8 D3 DQ C4 D10 S2 S8 D2 C7 C3 HK D5 H8 S3 HJ S10 CQ DA SQ C10 H10 H6 D9 CK S7";
inline constexpr std::uint32_t StateAfterTwoShuffles = 345107426u;

// From the deck as made after one idle tick's three draws from state 0.
inline constexpr const char* ShuffledAfterTick =
    "H7 C2 C9 D6 SJ C5 DK H5 SK HK H9 S8 D9 HA S2 CA D2 S10 H4 S7 D4 H2 S5 S4 CK S9 "
    "D10 C7 HQ H6 C6 C10 DJ HJ DQ SA H3 SQ S3 CQ C3 H10 S6 D8 C4 D7 D5 C8 D3 H8 DA CJ";

} // namespace shuffle_golden
