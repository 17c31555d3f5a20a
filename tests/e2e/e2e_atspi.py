# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game through the accessibility interface alone, as a screen reader sees
# and drives it: the replay deal read card by card against the deal printer, a
# new deal read, checked whole and won by card press actions chosen from what
# was read, the win box read and closed; the same deal replayed into a dead
# end and the loss box read and closed; and 終了 ending the program.
#
# usage (inside dbus-run-session, DISPLAY set):
#   /usr/bin/python3 e2e_atspi.py VELMORA VELMORA_DEAL
import re
import sys

from velmora_atspi import (
    ALL_CELLS,
    Announced,
    BETWEEN_GAMES,
    PYRAMID_ROWS,
    Session,
    check,
    free_cells,
    name_of,
    place_of,
    press,
    run,
    solve,
    lose,
    text_of,
    deal_rows,
    extents,
    wait_for,
)

app_path, deal_tool = sys.argv[1], sys.argv[2]

# Where each card lies in the window's client area: the apex at (380, 24),
# each pyramid row half a card pitch (38) further left and half a card (48)
# lower, the three rows below from (114, 456), 76 pixels from card to card.
CARD_SIZE = (72, 96)


def expected_client_pos(cell):
    row, col = cell
    if row <= PYRAMID_ROWS:
        return (380 - (row - 1) * 38 + (col - 1) * 76, 24 + (row - 1) * 48)
    return (114 + (col - 1) * 76, 456 + (row - 8) * 48)


def board_of(cards):
    return {info["cell"]: slot for slot, info in cards.items()}


def check_full_deal(cards, what):
    cells = sorted(info["cell"] for info in cards.values())
    check(cells == sorted(ALL_CELLS), f"{what}: the places read are not each of the 52 places once: {cells}")


def showing(st):
    return "showing" in st and "visible" in st


def enabled(st):
    return "enabled" in st and "sensitive" in st


def check_states(s, left, what, announced=None):
    """The cards on `left` (cell -> slot) show, the others do not; exactly the
    free ones are enabled; none is picked; and a screen reader was told."""
    want_free = {left[c] for c in free_cells(set(left))}
    st = {slot: info["states"] for slot, info in s.read_cards().items()}
    for slot, states in sorted(st.items()):
        on = slot in left.values()
        check(
            showing(states) == on,
            f"{what}: {name_of(slot)} is {'' if showing(states) else 'not '}showing, expected "
            f"{'on the table' if on else 'taken'} (states {sorted(states)})",
        )
        check(
            enabled(states) == (slot in want_free),
            f"{what}: {name_of(slot)} is {'' if enabled(states) else 'not '}enabled, expected "
            f"{'free' if slot in want_free else 'not free'} (states {sorted(states)})",
        )
        check("checked" not in states, f"{what}: {name_of(slot)} is still checked")
    if announced:
        announced.check(what)


def main():
    s = Session(app_path)
    try:
        play(s)
    finally:
        s.end()


def play(s):
    table = s.table

    # Between games the table says so, and no card shows or can be pressed.
    check(table.description == BETWEEN_GAMES, f"table description between games: {table.description!r}")
    for name, st in s.card_states().items():
        check(not showing(st) and not enabled(st), f"{name} between games has states {sorted(st)}")
    check(s.clock().name == "経過時間（ゲーム前）", f"the clock before a game reads {s.clock().name!r}")
    # The rules box reads as its text.
    rules = [c for c in s.frame_children() if c.getRoleName() == "text"]
    check(len(rules) == 1, f"expected the rules box (one text object) in the window, found {len(rules)}")
    rules_text = rules[0].queryText().getText(0, -1)
    check(
        "ランクの和が13になる２枚を" in rules_text and "全部取り尽くせば成功です" in rules_text,
        f"the rules box reads {rules_text!r}",
    )
    # From here on, what a screen reader learns from the program's events
    # must agree with what it reads.
    announced = Announced(s)

    # The replay button, pressed before any new game, plays the first deal:
    # the one the deal printer makes from generator state 0.
    press(s.button("同じゲーム再挑戦"))
    wait_for("the replay deal to be laid out (table '残り52枚')", lambda: table.description == "残り52枚")
    replay = s.read_cards()
    check_full_deal(replay, "replay deal")
    printed = deal_rows(deal_tool, 0)
    for cell, slot in sorted(printed.items()):
        got = [name_of(sl) for sl, info in replay.items() if info["cell"] == cell]
        check(
            got == [name_of(slot)],
            f"replay deal: {place_of(cell)} holds {got}, velmora-deal 0 puts {name_of(slot)} there",
        )
    check_states(s, board_of(replay), "replay deal", announced)
    print("replay deal: the 52 cards read as velmora-deal 0 lays them out", flush=True)

    # A pick is shown as checked; a second card that does not make 13 drops it.
    board = board_of(replay)
    free = sorted(free_cells(set(board)))
    ranks = {c: board[c] % 13 + 1 for c in free}
    first = next(c for c in free if ranks[c] != 13)
    second = next(c for c in free if c != first and ranks[c] != 13 and ranks[c] + ranks[first] != 13)
    first_obj = replay[board[first]]["obj"]
    press(first_obj)
    wait_for(f"{name_of(board[first])} to be checked after its press", lambda: "checked" in s.card_states()[first_obj.name])
    press(replay[board[second]]["obj"])
    wait_for(
        f"the pick of {name_of(board[first])} to drop after a press on {name_of(board[second])}",
        lambda: not any("checked" in st for st in s.card_states().values()),
    )
    check_states(s, board, "after a dropped pick", announced)

    # A new deal, by the new-game button's own action.
    press(s.button("新しいゲーム開始"))

    def new_deal_laid():
        cards = s.read_cards()
        return cards if board_of(cards) != board else None

    cards = wait_for("a new deal to replace the replay deal", new_deal_laid)
    # The deal is laid out before the press returns to the event loop, so what
    # is read now is the whole of it.
    cards = s.read_cards(with_extents=True)
    check(table.description == "残り52枚", f"table description in a new game: {table.description!r}")

    def clock_reads_time():
        clock_reads_time.last = s.clock().name
        return re.fullmatch(r"経過時間 \d+分\d+秒", clock_reads_time.last)

    wait_for("the clock to read the time in the game as '経過時間 <m>分<s>秒'", clock_reads_time)
    check_full_deal(cards, "new deal")
    board = board_of(cards)
    check_states(s, board, "new deal", announced)

    # Each card lies where its place says, the same size as every other.
    fx, fy, _, _ = extents(s.frame)
    for slot, info in sorted(cards.items()):
        x, y, w, h = info["extents"]
        want = expected_client_pos(info["cell"])
        check(
            (x - fx, y - fy) == want and (w, h) == CARD_SIZE,
            f"{name_of(slot)} at {place_of(info['cell'])} lies at {(x - fx, y - fy)} size {(w, h)} in the window, "
            f"expected {want} size {CARD_SIZE}",
        )
    print("new deal: 52 names and places, each once; enabled exactly on the free cards; extents as laid out", flush=True)

    ranks = {cell: slot % 13 + 1 for cell, slot in board.items()}
    moves = solve(ranks)
    check(moves is not None, f"the solver found no win for the new deal {sorted(board.items())}")
    print(f"solver: {len(moves)} moves", flush=True)

    play_moves(s, cards, board, moves, announced)
    print(f"won through {len(moves)} moves of card press actions", flush=True)
    close_end_box(s, "おめでとう", "a win")

    # The same deal again, played into a dead end: the other box.
    press(s.button("同じゲーム再挑戦"))
    wait_for("the replayed deal to be laid out (table '残り52枚')", lambda: table.description == "残り52枚")
    cards = s.read_cards()
    check(board_of(cards) == board, "同じゲーム再挑戦 after the win laid out another deal than the one won")
    check_states(s, board, "replayed deal", announced)
    moves = lose(ranks)
    check(moves is not None, f"no line of the deal {sorted(board.items())} ends with cards left and no move")
    play_moves(s, cards, board, moves, announced)
    print(f"lost through {len(moves)} moves of card press actions", flush=True)
    close_end_box(s, "残念でした", "a dead end")

    press(s.button("終了"))
    s.expect_exit("終了's action")


def play_moves(s, cards, board, moves, announced):
    """Plays `moves` (from solve or lose) by the cards' press actions, checking
    after each that its cards left the table, and, before the last, which
    cards show and are enabled. The last move ends the game."""
    left = dict(board)
    for n, move in enumerate(moves, start=1):
        last = n == len(moves)
        names = [name_of(board[c]) for c in move]
        objs = [cards[board[c]]["obj"] for c in move]
        if len(move) == 2:
            press(objs[0])
            wait_for(f"move {n}: {names[0]} to be checked after its press", lambda: "checked" in s.card_states()[names[0]])
        press(objs[-1])
        # The last press ends the game and opens the box that waits for the
        # player: the action must have come back all the same, and the box be open now.
        for c in move:
            del left[c]
        wait_for(
            f"move {n} ({' + '.join(names)}) to take its cards off the table",
            lambda: not any(showing(s.card_states()[nm]) for nm in names),
        )
        if last:
            break
        wait_for(f"table description '残り{len(left)}枚' after move {n}", lambda: s.table.description == f"残り{len(left)}枚")
        check_states(s, left, f"after move {n} ({' + '.join(names)})", announced)


def close_end_box(s, words, after):
    """The end-of-game box: readable, and closed through its OK button's
    action; then the table says there is no game, and no card can be pressed."""
    box = wait_for(f"the end-of-game box after {after} on the accessibility bus", lambda: s.dialogs())
    check(len(box) == 1, f"expected one box, found {len(box)}")
    box = box[0]
    text = "\n".join(text_of(box))
    check(words in text, f"the box after {after} reads {text!r}")
    ok = [b for b in walk(box) if b.getRoleName() == "push button"]
    check(len(ok) == 1, f"expected one button in the box, found {[b.name for b in ok]}")
    press(ok[0])
    wait_for("the end-of-game box to close after its OK button's action", lambda: not s.dialogs())
    print(f"box read ({text.strip()!r}) and closed by its button's action", flush=True)
    wait_for(f"the table's description between games after {after}", lambda: s.table.description == BETWEEN_GAMES)
    for name, st in s.card_states().items():
        check(not enabled(st), f"{name} after {after} has states {sorted(st)}")


def walk(obj):
    out = [obj]
    for i in range(obj.childCount):
        c = obj.getChildAtIndex(i)
        if c is not None:
            out.extend(walk(c))
    return out


run(main)
