#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test the way a player meets the windows: on a private X server (Xvfb) with a window
# manager (Openbox), Mesa's OpenGL in software, and xdotool at hand for key presses and mouse
# drags through the X server. Usage: on_x_server.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
"$root/scripts/deps" xvfb xdotool openbox x11-utils

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "on_x_server: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
# A private configuration, so that the window manager reads nothing of the machine's user.
export XDG_CONFIG_HOME="$work/config" HOME="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "on_x_server: the window manager did not start" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || cat "$work/openbox.log" >&2
exit "$status"
