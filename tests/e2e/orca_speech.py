# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says, read from its debug log, and Orca started and ended through
# tests/lib/orca.sh (in TEST_LIB, with ORCA_PREFS and ORCA_WORK set by
# orca_session.sh).
import os
import re
import signal
import subprocess
import time

from velmora_atspi import fail

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{[^{}]*\}\]?)?\s*$")


class Orca:
    """One Orca, started here, and what it has said since a mark."""

    def __init__(self, name):
        self.log = os.path.join(os.environ["ORCA_WORK"], f"orca-{name}.log")
        script = '. "$TEST_LIB/xvfb.sh" && . "$TEST_LIB/orca.sh" && start_orca "$1" && echo "$ORCA_PID"'
        done = subprocess.run(["sh", "-c", script, "sh", self.log], capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            fail(f"Orca did not start: {done.stderr.strip()}")
        self.pid = int(done.stdout.split()[-1])
        self.read = 0  # how far the log has been read, in bytes
        self.heard = []  # every phrase, in order, with the key it followed

    def said(self):
        """The phrases Orca has spoken since the last call."""
        with open(self.log, "rb") as f:
            f.seek(self.read)
            data = f.read()
        # Only whole lines: Orca may be writing the last one.
        end = data.rfind(b"\n") + 1
        self.read += end
        phrases = []
        for line in data[:end].decode("utf-8", "replace").splitlines():
            m = SPOKEN.search(line)
            if m:
                phrases.append(m.group(1).rstrip())
        return phrases

    def hear(self, after, wanted, timeout=5.0, settle=0.3):
        """What Orca says after `after` (a key already sent, or an action):
        waits until a phrase matching `wanted` (a regular expression, or a
        list of them to be heard in that order) comes, and then `settle`
        seconds for anything said with it; returns every phrase heard. Fails
        naming what was heard instead."""
        patterns = [wanted] if isinstance(wanted, str) else list(wanted)
        deadline = time.monotonic() + timeout
        phrases = []
        matched = 0
        while matched < len(patterns):
            for p in self.said():
                phrases.append(p)
                if matched < len(patterns) and re.search(patterns[matched], p):
                    matched += 1
            if matched == len(patterns):
                break
            if time.monotonic() > deadline:
                fail(f"after {after}: Orca was to say {patterns[matched]!r}; it said {phrases}")
            time.sleep(0.05)
        time.sleep(settle)
        phrases += self.said()
        self.heard.append((after, phrases))
        print(f"{after} -> {' | '.join(phrases)}", flush=True)
        return phrases

    def quiet(self):
        """Forgets what was said so far."""
        self.said()

    def stop(self):
        """Ends this Orca, and waits for it (10 s at most)."""
        os.kill(self.pid, signal.SIGTERM)
        for _ in range(100):
            if not _alive(self.pid):
                return
            time.sleep(0.1)
        os.kill(self.pid, signal.SIGKILL)


def _alive(pid):
    """Whether pid runs: Orca is no child of ours, so once ended it may stay a
    zombie until its parent collects it."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False
