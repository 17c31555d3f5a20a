#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works out the expected values of the Simple Simon sequencing tests
(tst_simon_game.cpp) and of the deck's shuffle test (tests/cards/tst_cards.cpp)
from the rules alone, without the program: the shared generator, the idle
tick's three draws, the shuffle's 51 exchanges, the deal, and the moves of the
winning line up to its first complete suit. Run it with python3; it prints
every value the tests hold, each with what it is."""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MASK = 0xFFFFFFFF
SUITS = "CDHS"
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


class Generator:
    """The shared generator: each draw of n first sets RandSeed := RandSeed * 134775813 + 1
    mod 2^32, then gives (RandSeed * n) >> 32, a number in 0..n - 1."""

    def __init__(self, state=0):
        self.state = state

    def draw(self, n):
        self.state = (self.state * 134775813 + 1) & MASK
        return (self.state * n) >> 32


def name(face):
    suit, rank = face
    return SUITS[suit] + RANKS.get(rank, str(rank))


def sorted_faces():
    """A deck never shuffled: slot s shows suit s div 13, rank s mod 13 + 1."""
    return [(s // 13, s % 13 + 1) for s in range(52)]


def shuffle(faces, gen):
    """For n from 51 down to 1: j := a draw of n + 1, exchange the faces of n and j."""
    exchanges = []
    for n in range(51, 0, -1):
        j = gen.draw(n + 1)
        exchanges.append((n, j))
        faces[n], faces[j] = faces[j], faces[n]
    return exchanges


def tick(gen, width, height):
    """Card, then x over the client width, then y over the client height; the
    face's top-left corner lies half a card (36 x 48) up and left of (x, y)."""
    card = gen.draw(52)
    x = gen.draw(width)
    y = gen.draw(height)
    return card, x - 36, y - 48


def deal():
    """Pass p gives one card to each of the columns p..10; slots 0..51 in order."""
    columns = {c: [] for c in range(1, 11)}
    slot = 0
    for p in range(1, 9):
        for c in range(p, 11):
            if slot < 52:
                columns[c].append(slot)
                slot += 1
    return columns


def winning_line():
    """The winning line on the deck in creation order, read from the test data
    of tests/simon/WinningLine.h: (from column, depth, to column)."""
    with open(os.path.join(HERE, "..", "WinningLine.h")) as f:
        text = f.read()
    entries = text[text.index("WinningLine[]"):]
    return [tuple(int(n) for n in m) for m in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", entries)]


def completes_suit(column, faces):
    """The last 13 cards are King down to Ace of one suit."""
    if len(column) < 13:
        return False
    tail = [faces[s] for s in column[-13:]]
    return all(tail[i] == (tail[0][0], 13 - i) for i in range(13))


def line_to_first_fall(faces):
    """Plays the line until a move completes a suit; returns the columns with
    that suit gone, how many moves it took, the column and the suit's King."""
    columns = deal()
    for k, (frm, depth, to) in enumerate(winning_line(), 1):
        run = columns[frm][depth - 1:]
        del columns[frm][depth - 1:]
        columns[to].extend(run)
        if completes_suit(columns[to], faces):
            king = faces[columns[to][-13]]
            del columns[to][-13:]
            return columns, k, to, king
    raise SystemExit("no suit completes on the line")


def column_text(columns, c, faces):
    return " ".join(name(faces[s]) for s in columns[c])


def states_after(seed, draws):
    gen = Generator(seed)
    out = []
    for n in draws:
        gen.draw(n)
        out.append(gen.state)
    return out


def main():
    # The generator itself: five draws of 52 from state 0 give 0, 1, 44, 10, 14.
    gen = Generator(0)
    print("first five draws of 52 from 0:", [gen.draw(52) for _ in range(5)])

    # Ticks at the design size, the client area 872 x 677.
    for seed in (0,):
        gen = Generator(seed)
        for k in range(3):
            card, left, top = tick(gen, 872, 677)
            print(f"tick {k + 1} from {seed}: stamp {card} at {left},{top}; state {gen.state}")
    gen = Generator(7)
    card, left, top = tick(gen, 500, 300)
    print(f"tick from 7 on a 500 x 300 client area: stamp {card} at {left},{top}; state {gen.state}")

    # The shuffle of a fresh deck from state 0: the exchanges and the faces.
    faces = sorted_faces()
    gen = Generator(0)
    exchanges = shuffle(faces, gen)
    print("shuffle from 0, exchanges:", exchanges)
    print("shuffle from 0, state after:", gen.state)
    print("shuffle from 0, faces:", " ".join(name(f) for f in faces))
    once = list(faces)
    columns = deal()
    print("  column 1:", column_text(columns, 1, once), "| column 10:", column_text(columns, 10, once))
    exchanges = shuffle(faces, gen)
    print("second shuffle, state after:", gen.state)
    print("second shuffle, faces:", " ".join(name(f) for f in faces))
    print("  column 1:", column_text(columns, 1, faces), "| column 10:", column_text(columns, 10, faces))

    # A tick after that first shuffle (New game, Give up, the next tick).
    gen = Generator(2394477743)
    card, left, top = tick(gen, 872, 677)
    print(f"tick from 2394477743: stamp {card} at {left},{top}; state {gen.state}")

    # A tick, then a shuffle.
    faces = sorted_faces()
    gen = Generator(0)
    card, left, top = tick(gen, 872, 677)
    shuffle(faces, gen)
    print(f"tick then shuffle from 0: stamp {card} at {left},{top}; state after {gen.state}")
    print("  faces:", " ".join(name(f) for f in faces))
    print("  column 1:", column_text(columns, 1, faces), "| column 10:", column_text(columns, 10, faces))

    # The deal of the deck in creation order.
    faces = sorted_faces()
    print("creation order, faces:", " ".join(name(f) for f in faces))
    print("creation order, column 1:", column_text(columns, 1, faces), "| column 10:",
          column_text(columns, 10, faces))
    # Column 1's Ace onto column 4's two, which leaves column 1 empty.
    print("  column 4:", column_text(columns, 4, faces))

    # The winning line up to its first complete suit.
    fallen, moves, column, king = line_to_first_fall(faces)
    print(f"first suit falls on move {moves}, {name(king)} down from column {column}: column 1:",
          column_text(fallen, 1, faces), "| column 10:", column_text(fallen, 10, faces))


if __name__ == "__main__":
    main()
