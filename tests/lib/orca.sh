# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to the program through Orca, the desktop's
# screen reader (Debian's orca), on a virtual X server (xvfb.sh, sourced
# first: start_orca waits as its helpers do) and a session bus of their own
# (dbus-run-session), on which the accessibility bus starts.
#
# Orca writes every phrase it speaks to its debug log, as a line with
# "SPEECH OUTPUT: '...'": that is what the tests read. Speech goes through
# speech-dispatcher, as on a desktop, here with its dummy output module,
# which needs no sound device.

# orca_home WORK: gives this run a home of its own under WORK (HOME and the
# XDG folders), so that the settings of Orca and of speech-dispatcher, and the
# speech-dispatcher that Orca starts, are this run's alone; sets ORCA_PREFS,
# the folder Orca keeps its settings in. Orca's own defaults speak, and echo
# every key. Orca writes its debug log through a buffer, thousands of bytes
# at a time: the customizations in its settings folder, which it runs at
# start, make it write each line as it comes, so a test hears a phrase as
# Orca speaks it.
orca_home() {
  export HOME="$1/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$1/run"
  ORCA_PREFS="$1/orca-prefs"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$ORCA_PREFS"
  chmod 700 "$XDG_RUNTIME_DIR"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
  cat >"$ORCA_PREFS/orca-customizations.py" <<'EOF'
from orca import debug

if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
}

# start_orca LOGFILE: starts Orca on $DISPLAY and the session bus of the
# environment, its debug log in LOGFILE, and waits until it has started (30 s
# at most); sets ORCA_PID. Returns 1, with what Orca printed, when it ends
# first or has not started by then. Never with --replace: that ends every
# other Orca of the user on the machine.
start_orca() {
  orca --user-prefs="$ORCA_PREFS" --debug-file="$1" >"$1.out" 2>&1 &
  ORCA_PID=$!
  await_started Orca ORCA_PID 30 "$1.out" grep -q -a "ORCA: Initialized" "$1"
}

# in_own_processes SCRIPT ARGS...: runs the script again in a process
# namespace of its own where root may make one, and says so in
# VELMORA_OWN_PROCESSES. There Orca's check for another Orca of the same user
# sees only this run's (two runs at once would otherwise turn each other
# away), and the speech-dispatcher that Orca starts, which outlives it, ends
# with the run. Returns when it could not make one; the caller goes on as it is.
in_own_processes() {
  [ -n "${VELMORA_OWN_PROCESSES:-}" ] && return 0
  [ "$(id -u)" = 0 ] || return 0
  unshare --pid --fork --kill-child --mount-proc true 2>/dev/null || return 0
  VELMORA_OWN_PROCESSES=1 exec unshare --pid --fork --kill-child --mount-proc sh "$@"
}
