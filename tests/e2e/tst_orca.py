# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind player hears it: Orca, the desktop's own screen reader,
# on a virtual screen under openbox, the game played by keys alone (xdotool
# key) and Orca's speech read from its debug log after every key.
#
# First the program starts before the screen reader, as under a desktop whose
# accessibility switch is off: started afterwards, Orca must hear it. A pair
# is taken under that Orca, which then ends, and a new Orca started under the
# running game must find the table as it is: its flat review (the keypad's
# review keys) reads every card left, row by row, and none taken, and
# where-am-I on a card still says whether it can be taken.
#
# Then Orca first: the replay deal (the one `velmora-deal 0` prints) is won by
# the arrows and Space in an order the solver of velmora_atspi finds, and
# played again into a dead end, every key followed by what Orca must say:
# the card the cursor lands on with its place and whether it can be taken,
# a pick, a pick dropped, a press on a covered card, each take with the cards
# left, the deal, the rules shown and hidden, the cards left (C) and the time
# (T) asked for, the flat review of the whole window from a bar button and
# from the table, and the end with its time, then the end box read and closed.
#
# usage (from orca_session.sh): /usr/bin/python3 tst_orca.py VELMORA VELMORA-DEAL
import os
import re
import subprocess
import sys

from orca_speech import Orca
from velmora_atspi import check, deal_rows, end, focus_window, free_cells, key, lose, name_of, place_of, run, solve

app_path, deal_tool = sys.argv[1], sys.argv[2]


def press(orca, name, label, heard):
    """Presses a key, then waits for Orca to say what the game made of it."""
    key(name)
    orca.hear(label, heard)


def start_velmora():
    """The program as the desktop starts it: no variable forcing Qt's
    accessibility on. Returns the process, its window focused."""
    env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    app = subprocess.Popen([app_path], env=env)
    focus_window(app)
    return app


def hear_the_window(orca, after):
    """The window heard, then the bar's first two buttons after Tab: the
    rules box holds the focus at the start, and Tab gives it to the first."""
    orca.hear(after, r"トランプソリテア　ピラミッド", timeout=15)
    press(orca, "Tab", f"Tab, {after}", r"新しいゲーム開始")
    press(orca, "Tab", "Tab", r"同じゲーム再挑戦")


def late_start(deal):
    """The program first, Orca after it; then that Orca ends, after a few
    cards visited and a pair taken, and another starts under the game."""
    app = start_velmora()
    try:
        orca = Orca("late")
        try:
            hear_the_window(orca, "Orca started after the program")
            press(orca, "space", "Space on 同じゲーム再挑戦", r"^同じゲームをもう一度。52枚\.?$")
            table = Table(deal)
            press(orca, "F6", "F6", table.heard_as(APEX))
            # The first free pair, reached by the arrows from the apex.
            free = sorted(free_cells(table.left))
            a, b = next((a, b) for a in free for b in free if a < b and table.rank(a) + table.rank(b) == 13)
            cursor = walk(orca, table, APEX, a)
            press(orca, "space", "Space", rf"^{re.escape(table.name(a))}を選びました\.?$")
            cursor = walk(orca, table, cursor, b)
            table.left -= {a, b}
            key("space")
            heard = orca.hear("Space", rf"^{re.escape(table.name(a))}と{re.escape(table.name(b))}を取りました。残り50枚\.?$")
            cursor = card_heard(table, heard)
            check(cursor is not None, f"after the take, Orca named no card for the cursor: {heard}")
        finally:
            orca.stop()
        # Only that Orca ends: never --replace, which ends every Orca there is.
        orca = Orca("restarted")
        try:
            # It finds the window and the card under the cursor, as it is now.
            orca.hear("a new Orca started under the game", [r"トランプソリテア　ピラミッド", *table.heard_as(cursor)], timeout=15)
            where_am_i(orca, table, cursor, "where-am-I under the new Orca")
            review(orca, table, "from the table, under the new Orca", table.name(cursor))
            # The arrows too find every card as it is: the nearest one in the row.
            beside = min((c for c in table.left if c[0] == cursor[0] and c != cursor), key=lambda c: abs(c[1] - cursor[1]))
            cursor = walk(orca, table, cursor, beside)
            where_am_i(orca, table, cursor, "where-am-I on the card beside it")
            # No card left on the table was taken by Orca for one off screen.
            with open(orca.log, "rb") as f:
                hidden = set(re.findall(r"\[filler \| ([^]]*)\] is not showing", f.read().decode("utf-8", "replace")))
            left = {table.name(c) for c in table.left}
            check(not hidden & left, f"the new Orca found cards on the table not showing: {sorted(hidden & left)}")
        finally:
            orca.stop()
    finally:
        end(app)


def where_am_i(orca, table, cell, label):
    """Where-am-I (the keypad's Enter) on the card at `cell`: its name, its
    place and whether it can be taken now."""
    press(orca, "KP_Enter", label, rf"^{re.escape(table.name(cell))} .*{re.escape(place_of(cell))}、{table.take_state(cell)}")


# What Orca's flat review reads of the bar, left to right: the buttons, the
# clock with the time in the game, the rules button and 終了.
BAR_LINE = r"^同じゲーム再挑戦 新しいゲーム開始 経過時間 \d+分\d+秒 ルール 終了$"


def review(orca, table, where, focus):
    """Orca's flat review of the window (the desktop layout's keypad keys),
    from wherever the focus is (`focus`, the name of what has it): Minus
    enters it at the focus, Orca+7 goes to the top, 8 reads the line, 9 the
    next. It must read the whole window: each row of cards left, on screen
    top to bottom, its cards left to right, and no card taken; then the bar
    with the clock. Minus leaves it, the focus where it was."""
    rows = [[table.name(c) for c in sorted(table.left) if c[0] == row] for row in ROWS]
    lines = [rf"^{re.escape(' '.join(names))}$" for names in rows if names]
    press(orca, "KP_Subtract", f"KP_Subtract {where}", [r"^Entering flat review\.?$", rf"^{re.escape(focus)}$"])
    press(orca, "Insert+KP_Home", "Orca+KP_Home", rf"^{re.escape(next(n for n in rows if n)[0])}$")
    press(orca, "KP_Up", "KP_Up", lines[0])
    for line in lines[1:] + [BAR_LINE]:
        press(orca, "KP_Page_Up", "KP_Page_Up", line)
    press(orca, "KP_Subtract", "KP_Subtract", r"^Leaving flat review\.?$")


ROWS = list(range(1, 11))  # on screen, top to bottom: the pyramid, then the columns' back, middle, front cards
APEX = (1, 1)


class Table:
    """The deal as the test knows it, from velmora-deal's board: which card
    lies where, and what is left."""

    def __init__(self, slots):
        self.slots = slots  # {cell: slot}
        self.at = {slot: cell for cell, slot in slots.items()}
        self.left = set(slots)

    def rank(self, cell):
        return self.slots[cell] % 13 + 1

    def name(self, cell):
        return name_of(self.slots[cell])

    def take_state(self, cell):
        """Whether the card at `cell` can be taken now, as its description says it."""
        return "取れます" if cell in free_cells(self.left) else "まだ取れません"

    def heard_as(self, cell):
        """What Orca says when the cursor lands on the card: its name, then
        its place and whether it can be taken now."""
        return [rf"^{re.escape(self.name(cell))}(?: |\.|$)", rf"^{re.escape(place_of(cell))}、{self.take_state(cell)}\.?$"]


def card_heard(table, phrases):
    """The cell of the card Orca named among phrases, or None."""
    for p in phrases:
        for cell in table.left:
            if p.split(" ")[0].rstrip(".") == table.name(cell):
                return cell
    return None


def walk(orca, table, cursor, goal):
    """Moves the cursor from the card at `cursor` to the one at `goal` with
    the arrows, row by row on screen and then along the row, and hears Orca
    name each card it lands on. Returns the goal."""
    while cursor != goal:
        r0, r1 = ROWS.index(cursor[0]), ROWS.index(goal[0])
        arrow = "Up" if r1 < r0 else "Down" if r1 > r0 else "Left" if goal[1] < cursor[1] else "Right"
        key(arrow)
        heard = orca.hear(arrow, r".", settle=0.25)
        landed = card_heard(table, heard)
        check(landed is not None, f"{arrow} from {cursor}: Orca named no card left on the table: {heard}")
        expected = table.heard_as(landed)
        check(
            all(any(re.search(w, p) for p in heard) for w in expected),
            f"{arrow}: Orca was to say {expected}, it said {heard}",
        )
        check(landed != cursor, f"{arrow} from {cursor} went nowhere")
        cursor = landed
    return cursor


def play_by_keys(orca, table, moves, cursor, ending):
    """Plays `moves` (cells, one for a King, two for a pair) with the arrows
    and Space from the card at `cursor`, hearing Orca after every key.
    `ending` is the phrase the last move ends with. Returns the cursor's cell."""
    for n, move in enumerate(moves):
        for i, cell in enumerate(move):
            cursor = walk(orca, table, cursor, cell)
            last = n == len(moves) - 1 and i == len(move) - 1
            if len(move) == 1:
                table.left.discard(cell)
                said = f"{table.name(cell)}を取りました。残り{len(table.left)}枚"
            elif i == 0:
                said = f"{table.name(cell)}を選びました"
            else:
                table.left -= set(move)
                said = f"{table.name(move[0])}と{table.name(cell)}を取りました。残り{len(table.left)}枚"
            key("space")
            want = re.escape(said) + (ending if last else r"\.?$")
            # The last one opens the end box, read as a dialog with its text.
            want = [want, r"^velmora dialog (おめでとう|残念でした)", r"^OK push button"] if last else want
            heard = orca.hear(f"Space on {table.name(cell)}", want, timeout=10 if last else 5)
            if last:
                return cursor, heard
            # The cursor leaves a taken card for the nearest one left: Orca names it.
            if cell not in table.left:
                landed = card_heard(table, heard)
                check(landed is not None, f"after taking {table.name(cell)}, Orca named no card for the cursor: {heard}")
                cursor = landed
    return cursor, []


def play_to_end(orca, table, line, cursor, ending):
    """Plays the line the solver `line` (solve, lose) finds on the cards left
    by keys, every key heard, to the end box, which Return closes. Returns
    the moves and what Orca said after the last key."""
    moves = line({cell: table.rank(cell) for cell in table.left})
    check(moves is not None, f"the solver ({line.__name__}) found no line on the replay deal")
    _, heard = play_by_keys(orca, table, moves, cursor, ending)
    key("Return")
    return moves, heard


def orca_first(deal):
    """Orca first, the program after it: the phrases after every key."""
    orca = Orca("first")
    try:
        app = start_velmora()
        try:
            hear_the_window(orca, "the program started under Orca")
            press(orca, "c", "C before any game", r"^カードはありません\.?$")
            press(orca, "t", "T before any game", r"^まだゲームをしていません\.?$")
            press(orca, "space", "Space on 同じゲーム再挑戦", r"^同じゲームをもう一度。52枚\.?$")
            # Enter presses a bar button as Space does: ルール shows the rules, and again hides them.
            press(orca, "Tab", "Tab", r"終了")
            press(orca, "Tab", "Tab", r"ルール")
            press(orca, "Return", "Return on ルール", r"^ルールを表示しました\.?$")
            press(orca, "Return", "Return on ルール again", r"^ルールを閉じました\.?$")
            press(orca, "shift+Tab", "Shift+Tab", r"終了")
            press(orca, "shift+Tab", "Shift+Tab", r"同じゲーム再挑戦")

            table = Table(deal)
            apex = APEX
            review(orca, table, "on 同じゲーム再挑戦", "同じゲーム再挑戦")
            press(orca, "F6", "F6", table.heard_as(apex))
            review(orca, table, "on the apex", table.name(apex))
            # The apex is covered: pressing it takes nothing, and says why.
            press(orca, "space", "Space on the covered apex", rf"^{re.escape(table.name(apex))}は下にカードがあるので取れません\.?$")
            press(orca, "c", "C", r"^残り52枚\.?$")
            press(orca, "t", "T", r"^\d+分\d+秒\.?$")
            where_am_i(orca, table, apex, "where-am-I on the apex")

            # A pick dropped: two free cards not making 13, the second the cursor reaches.
            cursor = apex
            free = sorted(free_cells(table.left))
            a = next(c for c in free if table.rank(c) != 13)
            b = next(c for c in free if c != a and table.rank(c) != 13 and table.rank(a) + table.rank(c) != 13)
            cursor = walk(orca, table, cursor, a)
            press(orca, "space", "Space on a free card", rf"^{re.escape(table.name(a))}を選びました\.?$")
            cursor = walk(orca, table, cursor, b)
            press(orca, "space", "Space on a card not making 13", r"^選択を解除。13になりません\.?$")

            moves, _ = play_to_end(orca, table, solve, cursor, r"。おめでとう、全部取りました。\d+分\d+秒\.?$")
            print(f"won by keys in {len(moves)} moves", flush=True)

            # The same deal again, played into a dead end.
            press(orca, "F6", "F6 after the win", r"同じゲーム再挑戦")
            press(orca, "space", "Space on 同じゲーム再挑戦", r"^同じゲームをもう一度。52枚\.?$")
            table = Table(deal)
            press(orca, "F6", "F6", table.heard_as(apex))
            moves, heard = play_to_end(orca, table, lose, apex, r"。もう取れる組がありません。残念でした。\d+分\d+秒\.?$")
            left_at_end = 52 - sum(len(m) for m in moves)
            check(any(f"残り{left_at_end}枚" in p for p in heard), f"the loss did not say the {left_at_end} cards left: {heard}")
            print(f"lost by keys in {len(moves)} moves, {left_at_end} cards left", flush=True)
            press(orca, "F6", "F6 after the loss", r"同じゲーム再挑戦")
            press(orca, "shift+Tab", "Shift+Tab", r"新しいゲーム開始")
            press(orca, "space", "Space on 新しいゲーム開始", r"^新しいゲーム。52枚\.?$")
        finally:
            end(app)
    finally:
        orca.stop()


def main():
    # The bus launcher runs before anything else, as a desktop starts it at
    # login, with the switch off: the case in which the program must notice
    # the switch turning on.
    subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        check=True,
        capture_output=True,
        timeout=30,
    )
    deal = deal_rows(deal_tool, 0)
    late_start(deal)
    orca_first(deal)


run(main)
