#!/bin/sh
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an unprivileged user. Root writes to read-only folders, so a case about
# a read-only folder means nothing when the tests run as root (as CI runs them).
#
#   run_as_nobody.sh <program> [arguments]
#
# Run by anyone else, the program runs as that user. The program and the leak suppressions are
# copied to a folder the unprivileged user can read when the build tree is closed to it.
set -eu
program=$(readlink -f "$1")
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/home" "$work/runtime"
chown nobody:nogroup "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
}

if ! as_nobody test -x "$program"; then
  cp "$program" "$work/"
  program="$work/$(basename "$program")"
fi
lsan_options=${LSAN_OPTIONS:-}
suppressions=$(printf '%s' "$lsan_options" | sed -n 's/^\(.*:\)\{0,1\}suppressions=\([^:]*\).*/\2/p')
if [ -n "$suppressions" ] && ! as_nobody test -r "$suppressions"; then
  cp "$suppressions" "$work/lsan.supp"
  lsan_options=$(printf '%s' "$lsan_options" |
    sed "s|^\(\(.*:\)\{0,1\}\)suppressions=[^:]*|\1suppressions=$work/lsan.supp|")
fi

cd "$work"
as_nobody env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LSAN_OPTIONS="$lsan_options" \
  "$program" "$@"
