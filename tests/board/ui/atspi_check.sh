#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The board read through the real accessibility bus: a private X server (Xvfb), a private session
# bus with the accessibility bus on it, the board program, and a screen reader's view of it
# (atspi_check.py). Usage: atspi_check.sh BOARD_PROGRAM.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside" ]; then
  # Inside the X server and the session bus.
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  "$2" &
  board=$!
  status=0
  /usr/bin/python3 "$here/atspi_check.py" || status=$?
  kill "$board" "$launcher" 2>/dev/null || true
  wait "$board" "$launcher" 2>/dev/null || true
  exit "$status"
fi

root=$(cd "$here/../../.." && pwd)
"$root/scripts/deps" at-spi2-core python3-pyatspi dbus-daemon xvfb
# Xvfb picks a free display itself and writes its number once it accepts connections. It must not
# reset when its last client leaves: the accessibility bus's launcher connects and leaves just as
# the board connects, and a board that came during the reset found no display.
work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "atspi_check: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
# A second attempt, on a fresh session bus, tells a start that went wrong from a fault of the board.
for attempt in 1 2; do
  if dbus-run-session -- "$here/atspi_check.sh" --inside "$1"; then exit 0; fi
  echo "atspi_check: attempt $attempt failed" >&2
done
cat "$work/xvfb.log" >&2
exit 1
