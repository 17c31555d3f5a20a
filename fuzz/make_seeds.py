#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the hand-made seeds of fuzz/corpus/: whole games that the fuzzers
then vary. Run from anywhere; it rewrites only the seed-*.bin files."""
import os
import random
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# fuzz_pyramid's events.
P_PRESS_SLOT, P_PRESS_FREE, P_PRESS_FREE2, P_PARTNER, P_BEGIN, P_REVENGE, P_TICK, P_RESIZE, P_ANSWER = range(9)
# The table's keys, on the top byte values: an arrow (then its direction), Space, the focus in or out.
P_ARROW, P_SPACE, P_FOCUS = 252, 253, 254

# fuzz_simon's events; each is followed by a button byte (0 left, 1 right, 2 middle).
(S_PRESS_POINT, S_PRESS_POINT2, S_PRESS_SLOT, S_MOVE, S_MOVE2, S_RELEASE, S_RELEASE2, S_RELEASE_LOST,
 S_DRAG_TO, S_LEGAL, S_LEGAL2, S_START, S_NEW, S_GIVE_UP, S_TICK, S_RESIZE, S_ANSWER) = range(17)

# The winning line on the deck in creation order: (from column, depth, to column),
# read from the {from, depth, to} entries of the Simon tests' WinningLine.
def winning_line():
    with open(os.path.join(HERE, "..", "tests", "simon", "WinningLine.h")) as f:
        text = f.read()
    entries = text[text.index("WinningLine[]"):]
    return [tuple(int(n) for n in m) for m in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", entries)]


WINNING_LINE = winning_line()


def near(v):
    """A coordinate in FuzzInput::Coord's near range."""
    return bytes([0]) + struct.pack("<H", v + 100)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def pyramid_seeds():
    # A game played by a player who always takes what fits, then the box answered.
    game = struct.pack("<I", 0) + bytes([P_TICK, P_TICK, P_BEGIN]) + bytes([P_PARTNER, 0] * 60) + bytes([P_ANSWER])
    write("pyramid", "seed-greedy-game.bin", game)
    # Ticks between games, a replay, covered cards and picks cancelled, a resize to nothing.
    rng = random.Random(7)
    mixed = struct.pack("<I", 12345) + bytes([P_TICK] * 5 + [P_BEGIN])
    for _ in range(80):
        mixed += bytes([rng.choice([P_PRESS_SLOT, P_PRESS_FREE, P_PARTNER]), rng.randrange(256), rng.randrange(3)])
    mixed += bytes([P_RESIZE]) + struct.pack("<HH", 0, 0) + bytes([P_TICK, P_REVENGE, P_PARTNER, 3])
    write("pyramid", "seed-mixed.bin", mixed)
    # The table from the keyboard: the focus in, the cursor walked about and
    # Space pressed where it lands, among partner presses, a replay, and the
    # focus out and in again.
    rng = random.Random(11)
    keys = struct.pack("<I", 0) + bytes([P_TICK, P_BEGIN, P_FOCUS])
    for i in range(200):
        keys += bytes([P_ARROW, rng.randrange(4)]) if i % 3 else bytes([P_SPACE])
        if i % 7 == 0:
            keys += bytes([P_PARTNER, rng.randrange(256)])
        if i == 100:
            keys += bytes([P_FOCUS, P_REVENGE, P_FOCUS])
    write("pyramid", "seed-keys.bin", keys + bytes([P_ANSWER]))


def simon_seeds():
    moves = b""
    for frm, depth, to in WINNING_LINE:
        moves += bytes([S_DRAG_TO, 0, frm - 1, depth - 1, to - 1])
    header = struct.pack("<I", 0)
    # The win, undisturbed, and the same win with a click thrown in now and then during the falls.
    write("simon", "seed-winning-line.bin", header + struct.pack("<H", 0) + bytes([S_START, 0]) + moves)
    fall = b""
    for i in range(40):
        op = [S_PRESS_POINT, S_START, S_GIVE_UP, S_PRESS_POINT2][i % 4]
        fall += bytes([60, op, 0]) + (near(100 + 7 * i) + near(200) if op in (S_PRESS_POINT, S_PRESS_POINT2) else b"")
    write("simon", "seed-winning-line-input-in-falls.bin",
          header + struct.pack("<H", len(fall)) + bytes([S_START, 0]) + moves + fall)
    # A shuffled deal worked on by legal moves, a drag left open, a give-up and a tiny table.
    rng = random.Random(3)
    mixed = struct.pack("<IH", 99, 0) + bytes([S_TICK, 0, S_NEW, 0])
    for _ in range(60):
        mixed += bytes([S_LEGAL, 0, rng.randrange(256)])
    mixed += bytes([S_PRESS_POINT, 0]) + near(440) + near(60) + bytes([S_RELEASE_LOST, 0])
    mixed += bytes([S_RESIZE, 0]) + struct.pack("<HH", 1, 1) + bytes([S_GIVE_UP, 0, S_TICK, 0, S_ANSWER, 0])
    write("simon", "seed-shuffled-mixed.bin", mixed)


if __name__ == "__main__":
    pyramid_seeds()
    simon_seeds()
