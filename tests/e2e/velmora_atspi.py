# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that read the game through the desktop's
# accessibility interface (AT-SPI): starting the accessibility bus and the
# program, bounded waits, reading the 52 cards (name, place, states, where they
# lie), the rules of which card is free, and a solver that finds a winning
# order of removals for the board it is given.
#
# Run with Debian's /usr/bin/python3 (python3-pyatspi), inside dbus-run-session
# and with DISPLAY set.
import os
import subprocess
import sys
import time

SUITS = {"クラブ": 0, "ダイヤ": 1, "ハート": 2, "スペード": 3}
RANKS = {"エース": 1, "ジャック": 11, "クイーン": 12, "キング": 13}
RANKS.update({str(n): n for n in range(2, 11)})

PYRAMID_ROWS = 7
STOCK_ROWS = (8, 9, 10)  # the columns below, from the back card to the front one
STOCK_COLUMNS = 8
ALL_CELLS = [(r, c) for r in range(1, PYRAMID_ROWS + 1) for c in range(1, r + 1)] + [
    (r, c) for r in STOCK_ROWS for c in range(1, STOCK_COLUMNS + 1)
]

TABLE_NAME = "テーブル"
# A card is a filler, for which a screen reader says no role word, with a press action.
CARD_ROLE = "filler"
BETWEEN_GAMES = "カードはありません。新しいゲーム開始でカードが配られます"


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def check(condition, message):
    if not condition:
        fail(message)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it gives something true, at most timeout seconds;
    fails naming what was awaited and, when probe has one, what it saw last."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = probe()
        except Failure:
            raise
        except Exception as error:  # an object going away while read
            value, last = None, f"error while reading: {error}"
        if value:
            return value
        if getattr(probe, "last", None) is not None:
            last = probe.last
        if time.monotonic() > deadline:
            fail(f"waited {timeout:g} s for {what}" + (f"; last seen: {last}" if last is not None else ""))
        time.sleep(interval)


def slot_of(name):
    """The slot (suit * 13 + rank - 1) a card's accessible name stands for, or None."""
    if "の" not in name:
        return None
    suit, _, rank = name.partition("の")
    if suit not in SUITS or rank not in RANKS:
        return None
    return SUITS[suit] * 13 + RANKS[rank] - 1


def name_of(slot):
    suit = [s for s, n in SUITS.items() if n == slot // 13][0]
    rank = [r for r, n in RANKS.items() if n == slot % 13 + 1][0]
    return f"{suit}の{rank}"


def cell_of(description):
    """The cell (row, column) a card's description names: pyramid rows 1..7,
    the columns below as rows 8..10 (back card to front card); None when the
    text is not a place."""
    import re

    # The place may be followed by whether the card can be taken now.
    description = re.sub(r"、(取れます|まだ取れません|選んでいます)$", "", description)
    m = re.fullmatch(r"ピラミッド ([1-7])段目 左から([1-7])枚目", description)
    if m:
        row, col = int(m.group(1)), int(m.group(2))
        return (row, col) if col <= row else None
    m = re.fullmatch(r"ピラミッドの下 左から([1-8])列目 上から([1-3])枚目", description)
    if m:
        return (7 + int(m.group(2)), int(m.group(1)))
    return None


def place_of(cell):
    row, col = cell
    if row <= PYRAMID_ROWS:
        return f"ピラミッド {row}段目 左から{col}枚目"
    return f"ピラミッドの下 左から{col}列目 上から{row - 7}枚目"


def free_cells(occupied):
    """The cells of `occupied` (a set of cells) whose card can be played: a
    pyramid card once both cards lying on it are gone (the bottom row from the
    start); in a column below, the front card, and each card behind once the
    one in front of it is gone."""
    free = set()
    for row, col in occupied:
        if row < PYRAMID_ROWS:
            covered = (row + 1, col) in occupied or (row + 1, col + 1) in occupied
        elif row == PYRAMID_ROWS or row == STOCK_ROWS[-1]:
            covered = False
        else:
            covered = (row + 1, col) in occupied
        if not covered:
            free.add((row, col))
    return free


def moves_of(board, occupied):
    """The moves open on the cells `occupied` of `board` ({cell: rank}): each
    free King alone, and each pair of free cards adding to 13."""
    free = sorted(free_cells(occupied))
    moves = [(c,) for c in free if board[c] == 13]
    moves += [(a, b) for i, a in enumerate(free) for b in free[i + 1 :] if board[a] + board[b] == 13]
    return moves


def line_to(board, ends_here, node_limit=2_000_000):
    """board: {cell: rank}. Returns a list of moves after which
    ends_here(occupied, open moves) holds, each move a tuple of one cell (a
    King) or two (a pair adding to 13), or None when no line gets there.
    Depth-first over the set of cells left, remembering the sets already
    found hopeless."""
    cells = sorted(board)
    index = {cell: i for i, cell in enumerate(cells)}
    hopeless = set()
    nodes = [0]

    def search(left):
        if left in hopeless:
            return None
        nodes[0] += 1
        if nodes[0] > node_limit:
            fail(f"the solver gave up after {node_limit} positions")
        occupied = {cells[i] for i in range(len(cells)) if left >> i & 1}
        moves = moves_of(board, occupied)
        if ends_here(occupied, moves):
            return []
        for move in moves:
            rest = left
            for c in move:
                rest &= ~(1 << index[c])
            found = search(rest)
            if found is not None:
                return [move] + found
        hopeless.add(left)
        return None

    return search((1 << len(cells)) - 1)


def solve(board):
    """The moves that clear the board, or None when it cannot be won."""
    return line_to(board, lambda occupied, moves: not occupied)


def lose(board):
    """The moves to a dead end (cards left and no move open), or None when
    every line wins."""
    return line_to(board, lambda occupied, moves: bool(occupied) and not moves)


def deal_rows(deal_tool, seed):
    """The board `velmora-deal SEED` prints: {cell: slot}."""
    out = subprocess.run([deal_tool, str(seed)], check=True, capture_output=True, text=True, timeout=30).stdout
    lines = [line.split() for line in out.splitlines() if line.strip()]
    board = {}
    for row, slots in enumerate(lines[:10], start=1):
        want = row if row <= PYRAMID_ROWS else STOCK_COLUMNS
        check(len(slots) == want, f"velmora-deal {seed}: row {row} has {len(slots)} slots, expected {want}: {out!r}")
        for col, slot in enumerate(slots, start=1):
            board[(row, col)] = int(slot)
    return board


def key(name):
    """Sends a key, by xdotool's name for it, to the window with the focus."""
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def focus_window(app):
    """Waits until the Pyramid window is mapped on the X server (30 s at
    most, failing if the program `app` ends first) and gives it the focus."""

    def mapped():
        if app.poll() is not None:
            fail(f"the program ended with status {app.returncode} before it showed")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "ピラミッド"], capture_output=True, text=True)
        return found.stdout.split()

    window = wait_for("the Pyramid window mapped on the X server", mapped, timeout=30)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)


def end(app):
    """Ends the program `app` if it still runs."""
    if app.poll() is None:
        app.kill()
        app.wait()


class Session:
    """The accessibility bus and the program, started and ended together."""

    def __init__(self, app_path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.app = subprocess.Popen([app_path], env=env)
        # Imported once the bus is up: pyatspi connects to it on import.
        global pyatspi, Atspi
        import pyatspi
        from gi.repository import Atspi

        self.root = wait_for("the program named 'velmora' on the accessibility bus", self._find_app, timeout=30)
        # Every read goes to the program: nothing comes from a cache that only
        # the program's change events would keep current.
        self.root.set_cache_mask(Atspi.Cache.NONE)
        self.frame = wait_for("the Pyramid window", self._find_frame, timeout=30)
        self.table = wait_for("the table 'テーブル' with its 52 cards", self._find_table, timeout=30)
        self.cards = [c for c in children(self.table) if is_card(c)]
        bar = [c for c in children(self.frame) if c.name != TABLE_NAME and any(role(b) == "push button" for b in children(c))]
        check(len(bar) == 1, f"expected one bar of buttons in the window, found {len(bar)}")
        self.bar = bar[0]

    def _find_app(self):
        if self.app.poll() is not None:
            fail(f"the program ended with status {self.app.returncode} before it showed")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "velmora":
                return a
        return None

    def _find_frame(self):
        for w in children(self.root):
            if w.name == "トランプソリテア　ピラミッド　" and "showing" in states(w):
                return w
        return None

    def _find_table(self):
        for c in children(self.frame):
            if c.name == TABLE_NAME:
                if sum(1 for k in children(c) if is_card(k)) == 52:
                    return c
        return None

    def frame_children(self):
        return children(self.frame)

    def button(self, name):
        found = [b for b in children(self.bar) if role(b) == "push button" and b.name == name]
        check(len(found) == 1, f"expected one bar button named {name}, found {len(found)}")
        return found[0]

    def clock(self):
        # The clock is the window's status bar, where a screen reader looks for it.
        bars = [b for b in children(self.bar) if role(b) == "status bar"]
        check(len(bars) == 1, f"expected one status bar (the clock) in the bar, found {len(bars)}")
        return bars[0]

    def read_cards(self, with_extents=False):
        """Every card as {slot: {'cell', 'states', 'extents'}}; fails on a name
        or place that reads wrong or comes twice."""
        seen = {}
        for obj in self.cards:
            name = obj.name
            slot = slot_of(name)
            check(slot is not None, f"a card's name {name!r} is not <suit>の<rank>")
            check(slot not in seen, f"two cards are named {name}")
            description = obj.description
            cell = cell_of(description)
            check(cell is not None, f"{name}: description {description!r} names no place on the table")
            info = {"cell": cell, "states": states(obj), "obj": obj}
            if with_extents:
                info["extents"] = extents(obj)
            seen[slot] = info
        check(len(seen) == 52, f"expected 52 cards, read {len(seen)}")
        return seen

    def card_states(self):
        """{name: set of states} for the 52 cards, read in one sweep."""
        return {obj.name: states(obj) for obj in self.cards}

    def dialogs(self):
        return [w for w in children(self.root) if w is not None and role(w) in ("dialog", "alert")]

    def expect_exit(self, after):
        """The program ends, with status 0, within 10 s of what ended it."""
        try:
            status = self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail(f"the program still runs 10 s after {after}")
        check(status == 0, f"exit status {status} after {after}")
        print(f"{after} ended the program with status 0", flush=True)

    def end(self):
        end(self.app)


class Announced:
    """The cards' states as a screen reader knows them: read once, then kept
    only by the state-change events the program sends. check() compares them
    with the states read afresh, so a change made without its event shows."""

    # "visible" too: Orca leaves out of its flat review a card it keeps as
    # showing but not visible, as it keeps one read while off the table.
    TRACKED = ("enabled", "showing", "visible", "checked", "focused")

    def __init__(self, session):
        from gi.repository import GLib

        self.session = session
        self.context = GLib.MainContext.default()
        self.known = {}
        pyatspi.Registry.registerEventListener(self._on_event, "object:state-changed")
        self.pump()
        self.known = {
            name: {st: st in read for st in self.TRACKED} for name, read in session.card_states().items()
        }

    def _on_event(self, event):
        state = str(event.type).rsplit(":", 1)[-1]
        if state not in self.TRACKED:
            return
        try:
            name = event.source.name
        except Exception:  # an object gone since: no card of ours
            return
        if name in self.known:
            self.known[name][state] = bool(event.detail1)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def check(self, what):
        def probe():
            self.pump()
            read = self.session.card_states()
            differ = [
                f"{name} {st}: {st in read[name]} read, {self.known[name][st]} announced"
                for name in sorted(read)
                for st in self.TRACKED
                if (st in read[name]) != self.known[name][st]
            ]
            probe.last = "; ".join(differ[:8])
            return not differ

        wait_for(f"{what}: each card's change of state announced by an event", probe, timeout=5)


def is_card(obj):
    """A card: a filler (the table's picture is one too) named as a card is said."""
    return role(obj) == CARD_ROLE and slot_of(obj.name) is not None


def children(obj):
    out = []
    for i in range(obj.childCount):
        c = obj.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def role(obj):
    return obj.getRoleName()


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def extents(obj):
    """Where obj lies on the screen: x, y, width, height."""
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def press(obj, action="Press"):
    """Runs the object's action of that name; the call must come back at once,
    whatever the action sets off (an end-of-game box waits for the player)."""
    a = obj.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    check(action in names, f"{obj.name!r} has no action {action!r}, only {names}")
    try:
        ok = a.doAction(names.index(action))
    except Exception as error:  # no answer: the call was held, or the program went away
        fail(f"the action {action!r} of {obj.name!r} did not come back: {error}")
    check(ok, f"the action {action!r} of {obj.name!r} reported failure")


def text_of(obj):
    """All the readable text in obj and below it: names, and the Text interface's contents."""
    parts = []
    if obj.name:
        parts.append(obj.name)
    try:
        t = obj.queryText()
        parts.append(t.getText(0, t.characterCount))
    except NotImplementedError:
        pass
    for c in children(obj):
        parts.extend(text_of(c))
    return parts


def run(main):
    """Runs main(), printing FAIL with the message on a failure; exit status 1 then."""
    try:
        main()
    except Failure as error:
        print(f"FAIL: {error}", flush=True)
        sys.exit(1)
    except Exception:  # an AT-SPI call that failed or timed out
        import traceback

        traceback.print_exc()
        print("FAIL: an accessibility call failed (above)", flush=True)
        sys.exit(1)
    print("PASS", flush=True)
