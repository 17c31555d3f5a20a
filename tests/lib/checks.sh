# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that go on after a failed check, so that one run
# names every check that fails.

failed=0

# fail MESSAGE: says which check failed; the run goes on, and fails at its end.
fail() {
  echo "FAIL: $*"
  failed=1
}

# finish MESSAGE: ends the checks, with status 1 when any failed, and
# otherwise says PASS with MESSAGE.
finish() {
  [ "$failed" -eq 0 ] || exit 1
  echo "PASS: $*"
}
