#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the golden numbers of tst_pyramid_game.cpp (and of the drops of
tst_pyramid_window.cpp) were worked out.

The game's generator and deal generator written out again from how the game
is described, sharing nothing with the program's code: the generator is
RandSeed := RandSeed * 134775813 + 1 mod 2^32, a draw of n gives
(RandSeed * n) >> 32; a deal decides its 28 removals, then puts them back on
an empty table, each card on an open cell drawn from two lists. The script
first checks itself against the deal from state 0 that the game's worked
example gives, then prints the draws, generator states, placements and apexes
that the table of tst_pyramid_game.cpp expects. It is not part of the test run:
    python3 tests/pyramid/golden/game_golden.py
"""

EMPTY = 255
MULTIPLIER = 134775813
CLIENT_WIDTH, CLIENT_HEIGHT = 840, 680 + 47
HALF_CARD_WIDTH, HALF_CARD_HEIGHT = 36, 48


class Generator:
    def __init__(self, state):
        self.state = state
        self.draws = 0

    def draw(self, n):
        self.state = (self.state * MULTIPLIER + 1) % 2**32
        self.draws += 1
        return (self.state * n) >> 32


def build_steps(g):
    steps = [None] * 28
    for p in range(6):  # Ace-Queen, 2-Jack, 3-10, 4-9, 5-8, 6-7
        pool = [0, 1, 2, 3]
        for k in (3, 2, 1, 0):
            r = g.draw(k + 1)
            steps[4 * p + k] = (13 * k + p, 13 * pool[r] + 11 - p)
            pool[r] = pool[k]
    for j in range(4):
        steps[24 + j] = (13 * j + 12, EMPTY)
    for n in range(27, -1, -1):
        r = g.draw(n + 1)
        steps[r], steps[n] = steps[n], steps[r]
    return steps


def pick(g, lists):
    if not lists[1] and not lists[2]:
        return None
    if not lists[2]:
        which = 1
    elif not lists[1]:
        which = 2
    else:
        which = g.draw(2) + 1
    cells = lists[which]
    j = g.draw(len(cells))
    cell = cells[j]
    cells[j] = cells[-1]  # the last entry fills the hole
    cells.pop()
    return cell


def make_deal(g):
    """Returns (board, steps, attempts, placements); placements counts the
    cards put down in every attempt, dropped ones included."""
    attempts = placements = 0
    while True:
        attempts += 1
        steps = build_steps(g)
        lists = {1: [(1, 1)], 2: [(8, c) for c in range(1, 9)]}
        board = [[0] * 10 for _ in range(11)]
        for r in range(1, 11):
            for c in range(1, 10):
                board[r][c] = EMPTY
        for r in range(1, 8):  # filled-looking cells beside every pyramid row
            board[r][0] = 0
            board[r][r + 1] = 0

        def place(cell, card):
            nonlocal placements
            placements += 1
            r, c = cell
            board[r][c] = card
            area = r // 8 + 1
            if 1 <= r <= 6:
                if board[r][c - 1] != EMPTY:
                    lists[area].append((r + 1, c))
                if board[r][c + 1] != EMPTY:
                    lists[area].append((r + 1, c + 1))
            elif r in (8, 9):
                lists[area].append((r + 1, c))

        failed = False
        for card1, card2 in steps:
            a = pick(g, lists)
            if a is None:
                failed = True
                break
            if card2 != EMPTY:
                b = pick(g, lists)
                if b is None:
                    failed = True
                    break
                place(b, card2)
            place(a, card1)
        if not failed:
            for r in range(1, 8):
                board[r][r + 1] = EMPTY
            return board, steps, attempts, placements


def rows_text(board):
    lines = []
    for r in range(1, 11):
        cols = r if r <= 7 else 8
        lines.append(" ".join(str(board[r][c]) for c in range(1, cols + 1)))
    return "\n".join(lines) + "\n"


def idle_tick(g, width=CLIENT_WIDTH, height=CLIENT_HEIGHT):
    x = g.draw(width)
    y = g.draw(height)
    card = g.draw(52)
    return f"stamp {card} {x - HALF_CARD_WIDTH} {y - HALF_CARD_HEIGHT}  (draws {x}, {y}, {card})"


def deal_line(g):
    before = g.draws
    board, _, attempts, placements = make_deal(g)
    return (f"deal of {g.draws - before} draws, {attempts} attempt(s), {placements} placements, "
            f"apex {board[1][1]}, state after {g.state}")


def self_check():
    g = Generator(0)
    board, steps, attempts, _ = make_deal(g)
    assert steps[:7] == [(31, 45), (18, 19), (26, 50), (15, 9), (5, 6), (42, 8), (38, 255)]
    assert (g.draws, attempts) == (149, 1)
    assert rows_text(board) == ("26\n30 6\n34 0 38\n37 41 47 24\n23 32 36 33 44\n4 17 21 2 11 7\n"
                                "14 48 35 1 49 12 10\n29 18 19 50 31 43 15 45\n39 16 9 51 8 27 22 5\n"
                                "28 46 42 13 25 3 40 20\n")
    five = Generator(0)
    assert [five.draw(52) for _ in range(5)] == [0, 1, 44, 10, 14]


def main():
    self_check()
    print("first deal (state 0):")
    g = Generator(0)
    print("  " + deal_line(g))
    first_deal_state = g.state
    for k in range(1, 5):
        print(f"  idle tick {k}: {idle_tick(g)}, state after {g.state}")

    print("new game before the first tick (the first deal, then the game's):")
    g = Generator(first_deal_state)
    print("  " + deal_line(g))

    print("new game after the first tick:")
    g = Generator(first_deal_state)
    idle_tick(g)
    print("  " + deal_line(g))

    # A game won with a King: the first generator state whose deal's last
    # removal is a King on its own, a deal made on the first tick from there.
    state = 0
    while make_deal(Generator(state))[1][0][1] != EMPTY:
        state += 1
    g = Generator(state)
    steps = make_deal(g)[1]
    print(f"the first state whose deal ends with a King alone: {state}, the King slot {steps[0][0]}")
    print(f"  first tick from it: {idle_tick(g)}, state after {g.state}")
    print(f"  the next idle tick: {idle_tick(g)}, state after {g.state}")

    # tst_pyramid_window.cpp: a drop draws over the client area as the
    # window has it now, bar included.
    print("an idle tick on a window of another size:")
    for state, width, height in ((2024, 840, 727), (99999, 1000, 727), (7, 1000, 500), (2000000000, 600, 400)):
        print(f"  from state {state} at {width} x {height}: {idle_tick(Generator(state), width, height)}")


if __name__ == "__main__":
    main()
