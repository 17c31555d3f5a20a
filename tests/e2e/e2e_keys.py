# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game by keys alone (xdotool key) under openbox, checked through the accessibility
# interface after every key: the bar's Tab order from the start, Space on a
# button, F6 into the table and back to the button the focus came from, Tab
# and Escape leaving the table, then the replay deal won with the arrows and
# Space, the focused card after each key being the one the cursor's rules
# lead to; the win box read and closed with Return, 終了 by Tab and Space.
#
# usage (inside dbus-run-session, DISPLAY set, openbox managing it):
#   /usr/bin/python3 e2e_keys.py VELMORA
import sys
from collections import deque

from velmora_atspi import (
    BETWEEN_GAMES,
    Announced,
    Session,
    check,
    fail,
    focus_window,
    key,
    name_of,
    place_of,
    run,
    solve,
    states,
    text_of,
    wait_for,
)

app_path = sys.argv[1]


def main():
    s = Session(app_path)
    try:
        play(s)
    finally:
        s.end()


def play(s):
    focus_window(s.app)

    rules = [c for c in s.frame_children() if c.getRoleName() == "text"]
    check(len(rules) == 1, f"expected the rules box (one text object) in the window, found {len(rules)}")
    rules = rules[0]
    bar = {name: s.button(name) for name in ("新しいゲーム開始", "同じゲーム再挑戦", "終了", "ルール")}
    watched = {"the rules box": rules, **bar, "the table": s.table}

    def focused_controls():
        return sorted(n for n, o in watched.items() if "focused" in states(o))

    def focused_cards():
        return sorted(n for n, st in s.card_states().items() if "focused" in st)

    def expect_control(what, after):
        def probe():
            probe.last = f"controls {focused_controls()}, cards {focused_cards()}"
            return focused_controls() == [what] and not focused_cards()

        wait_for(f"the focus on {what} after {after}", probe)

    # The bar's Tab order, from the rules box the window starts on.
    expect_control("the rules box", "the window's start")
    for name in ("新しいゲーム開始", "同じゲーム再挑戦", "終了", "ルール"):
        key("Tab")
        expect_control(name, "Tab")
    for name in ("終了", "同じゲーム再挑戦"):
        key("shift+Tab")
        expect_control(name, "Shift+Tab")
    print("Tab order: the rules box, 新しいゲーム開始, 同じゲーム再挑戦, 終了, ルール; Shift+Tab back", flush=True)

    # Space on the focused replay button plays the first deal.
    key("space")
    wait_for("the replay deal after Space on 同じゲーム再挑戦 (table '残り52枚')", lambda: s.table.description == "残り52枚")
    cards = s.read_cards(with_extents=True)
    board = {info["cell"]: slot for slot, info in cards.items()}
    centre = {}
    for slot, info in cards.items():
        x, y, w, h = info["extents"]
        centre[info["cell"]] = (x + w / 2, y + h / 2)
    slot_name = {cell: name_of(slot) for cell, slot in board.items()}
    # From here on, what a screen reader learns from the program's events
    # about the cards (focused, enabled, checked, showing) must agree with
    # what it reads.
    announced = Announced(s)

    def expect_card(cell, after):
        want = slot_name[cell]

        def probe():
            got = focused_cards()
            probe.last = f"focused cards {got} (the expected one is {want} at {place_of(cell)})"
            return got == [want]

        wait_for(f"the focus on {want} at {place_of(cell)} after {after}", probe)
        announced.check(f"the focus on {want} after {after}")

    # F6 to the table puts the cursor on the apex; F6, Tab and Escape go back
    # to the button the focus came from.
    apex = (1, 1)
    for leave in ("F6", "Tab", "Escape", "shift+Tab"):
        key("F6")
        expect_card(apex, "F6 from 同じゲーム再挑戦")
        check("同じゲーム再挑戦" not in focused_controls(), "同じゲーム再挑戦 keeps the focus with the table's card")
        key(leave)
        expect_control("同じゲーム再挑戦", f"{leave} on the table")
    print("F6 enters the table on the apex; F6, Tab, Escape, Shift+Tab go back to 同じゲーム再挑戦", flush=True)
    key("F6")
    expect_card(apex, "F6 from 同じゲーム再挑戦")

    left = dict(board)
    at = apex

    def moved(cell, direction):
        """Where an arrow key takes the cursor from cell, on the cards left."""
        row, col = cell
        if direction in ("Left", "Right"):
            step = -1 if direction == "Left" else 1
            cols = sorted((c for (r, c) in left if r == row and (c - col) * step > 0), key=lambda c: abs(c - col))
            return (row, cols[0]) if cols else cell
        step = -1 if direction == "Up" else 1
        x = centre[cell][0]
        r = row + step
        while 1 <= r <= 10:
            in_row = [c for (rr, c) in left if rr == r]
            if in_row:
                # The nearest on screen; on a tie the same column number, else the left one.
                best = min(in_row, key=lambda c: (abs(centre[(r, c)][0] - x), c != col, c))
                return (r, best)
            r += step
        return cell

    def route(start, goal):
        seen = {start: []}
        queue = deque([start])
        while queue:
            cell = queue.popleft()
            if cell == goal:
                return seen[cell]
            for direction in ("Up", "Down", "Left", "Right"):
                nxt = moved(cell, direction)
                if nxt not in seen:
                    seen[nxt] = seen[cell] + [(direction, nxt)]
                    queue.append(nxt)
        fail(f"no way by the arrows from {place_of(start)} to {place_of(goal)}")

    def after_taking(cell):
        """Where the cursor goes when its card at cell is taken: the nearest
        card left on screen; of equals the upper, then the same column, then
        the left one."""
        if not left:
            return None
        cx, cy = centre[cell]
        return min(
            left,
            key=lambda c: ((centre[c][0] - cx) ** 2 + (centre[c][1] - cy) ** 2, c[0], c[1] != cell[1], c[1]),
        )

    keys = 0

    def go(goal):
        nonlocal at, keys
        for direction, nxt in route(at, goal):
            key(direction)
            keys += 1
            expect_card(nxt, f"{direction} from {slot_name[at]} at {place_of(at)}")
            at = nxt

    moves = solve({cell: slot % 13 + 1 for cell, slot in board.items()})
    check(moves is not None, "the solver found no win for the replay deal")
    # Every row end and the columns below are visited on the way; the walk
    # also checks Left at the left end and Up at the top stay put.
    for direction in ("Left", "Up"):
        key(direction)
        keys += 1
        expect_card(apex, f"{direction} on the apex")

    for n, move in enumerate(moves, start=1):
        names = [slot_name[c] for c in move]
        if len(move) == 2:
            go(move[0])
            key("space")
            keys += 1
            wait_for(f"move {n}: {names[0]} checked after Space", lambda: "checked" in s.card_states()[names[0]])
            expect_card(move[0], f"Space on {names[0]}")
        go(move[-1])
        key("space")
        keys += 1
        for c in move:
            del left[c]
        wait_for(
            f"move {n} ({' + '.join(names)}) to take its cards off the table",
            lambda: not any("showing" in s.card_states()[nm] for nm in names),
        )
        if not left:
            break
        at = after_taking(at)
        expect_card(at, f"move {n} took {' + '.join(names)}")
    print(f"won the replay deal by keys: {len(moves)} moves, {keys} keys, the focused card checked after each", flush=True)

    box = wait_for("the end-of-game box on the accessibility bus", lambda: s.dialogs())
    text = "\n".join(text_of(box[0]))
    check("おめでとう" in text, f"the box after the win reads {text!r}")
    key("Return")
    wait_for("the box to close after Return", lambda: not s.dialogs())
    print(f"box read ({text.strip()!r}) and closed by Return", flush=True)

    # Between games the table keeps the focus with no card under the cursor,
    # and says there are none; F6 goes back to the button.
    expect_control("the table", "the box closing")
    check(s.table.description == BETWEEN_GAMES, f"the table's description after the win: {s.table.description!r}")
    key("F6")
    expect_control("同じゲーム再挑戦", "F6 after the win")
    key("Tab")
    expect_control("終了", "Tab from 同じゲーム再挑戦")
    key("space")
    s.expect_exit("Space on 終了")


run(main)
