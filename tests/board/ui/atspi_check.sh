#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The board read through the real accessibility bus: a private X server (Xvfb), a private session
# bus with the accessibility bus on it, the board program, and a screen reader's view of it
# (atspi_check.py). Usage: atspi_check.sh BOARD_PROGRAM. ZENQUO_XVFB_NUMBER picks the first X
# server number to try (99 by default).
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
"$root/scripts/deps" at-spi2-core python3-pyatspi dbus-daemon
exec xvfb-run -a -n "${ZENQUO_XVFB_NUMBER:-99}" -s "-screen 0 1024x768x24" \
  dbus-run-session -- "$here/atspi_check.sh" --inside "$1"
