# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind player hears it: Orca, the desktop's own screen reader,
# on a virtual screen under openbox, the game played by keys alone (xdotool
# key) and Orca's speech read from its debug log after every key.
#
# First the program starts before the screen reader, as under a desktop whose
# accessibility switch is off: started afterwards, Orca must hear it.
#
# usage (from orca_session.sh): /usr/bin/python3 tst_orca.py VELMORA VELMORA-DEAL
import os
import subprocess
import sys

from orca_speech import Orca
from velmora_atspi import check, run, wait_for

app_path, deal_tool = sys.argv[1], sys.argv[2]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def start_velmora():
    """The program as the desktop starts it: no variable forcing Qt's
    accessibility on. Returns the process, its window focused."""
    env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    app = subprocess.Popen([app_path], env=env)

    def mapped():
        if app.poll() is not None:
            check(False, f"the program ended with status {app.returncode} before it showed")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "ピラミッド"], capture_output=True, text=True)
        return found.stdout.split()

    window = wait_for("the Pyramid window mapped", mapped, timeout=30)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)
    return app


def end(app):
    if app.poll() is None:
        app.kill()
        app.wait()


def late_start():
    """The program first, Orca after it."""
    app = start_velmora()
    try:
        orca = Orca("late")
        try:
            orca.hear("Orca started after the program", r"トランプソリテア　ピラミッド", timeout=15)
            # The rules box holds the focus at the start; Tab gives it to the first button.
            key("Tab")
            orca.hear("Tab, Orca started after the program", r"新しいゲーム開始")
            key("Tab")
            orca.hear("Tab", r"同じゲーム再挑戦")
        finally:
            orca.stop()
    finally:
        end(app)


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
    late_start()


run(main)
