#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The board read through the real accessibility bus: a private X server (Xvfb), a private session
# bus with the accessibility bus on it, the board program, and a screen reader's view of it.
# Usage: atspi_check.sh [--orca] BOARD_PROGRAM
#   without --orca: a client of the bus reads and plays the board (atspi_check.py);
#   with --orca: the Orca screen reader runs beside it, and orca_check.py reads what Orca said.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside" ]; then
  # Inside the X server and the session bus; $work is the run's own folder.
  mode=$2 board=$3
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  rm -rf "$work/said" "$work/speech" "$work/orca.log" "$work/orca"
  pids=()
  stop() {
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  }
  trap stop EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  pids+=($!)
  args=(--said "$work/said")
  check=(/usr/bin/python3 "$here/atspi_check.py" "$work/said")
  if [ "$mode" = orca ]; then
    # Orca speaks through a server that makes no sound and logs every utterance; otherwise its
    # own settings, as a new user has them.
    mkdir -p "$work/orca"
    cat >"$work/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "silent_speech", "enableSpeech": true},
 "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": "silent_speech",
                          "enableSpeech": true}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
    ZENQUO_SPEECH_FILE="$work/speech" PYTHONPATH="$here" /usr/bin/orca --user-prefs "$work/orca" \
      --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
    pids+=($!)
    # The board comes once Orca listens to the bus: its first words ("Screen reader on") follow.
    for _ in $(seq 600); do
      [ -s "$work/speech" ] && break
      sleep 0.1
    done
    if [ ! -s "$work/speech" ]; then
      echo "atspi_check: Orca did not start" >&2
      cat "$work/orca.out" >&2
      exit 1
    fi
    args+=(--figure-formula)
    check=(/usr/bin/python3 "$here/orca_check.py" "$work/said" "$work/speech")
  fi
  "$board" "${args[@]}" &
  pids+=($!)
  touch "$work/said"
  status=0
  "${check[@]}" || status=$?
  if [ "$status" != 0 ] && [ -s "$work/orca.log" ]; then
    stop
    echo "atspi_check: Orca's log, its speech and the events it left unspoken:" >&2
    grep -E "SPEECH OUTPUT|Event is for|EVENT MANAGER: Ignoring" "$work/orca.log" | tail -n 80 >&2 || true
  fi
  exit "$status"
fi

mode=bus
if [ "${1:-}" = "--orca" ]; then
  mode=orca
  shift
fi
root=$(cd "$here/../../.." && pwd)
extra=()
[ "$mode" = orca ] && extra=(orca)
"$root/scripts/deps" at-spi2-core python3-pyatspi dbus-daemon xvfb "${extra[@]}"
# Xvfb picks a free display itself and writes its number once it accepts connections. It must not
# reset when its last client leaves: the accessibility bus's launcher connects and leaves just as
# the board connects, and a board that came during the reset found no display.
work=$(mktemp -d)
export work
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
  if dbus-run-session -- "$here/atspi_check.sh" --inside "$mode" "$1"; then exit 0; fi
  echo "atspi_check: attempt $attempt failed" >&2
done
cat "$work/xvfb.log" >&2
exit 1
