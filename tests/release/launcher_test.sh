#!/bin/sh
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher the desktop entry runs: it must start the game beside it, in the player's data
# folder (created when missing), with the arguments it was given. A stand-in game reports where
# and how it was started.
#
#   launcher_test.sh <zenquo-launcher>
set -eu
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/prefix/bin" "$work/elsewhere"
cp "$launcher" "$work/prefix/bin/zenquo-launcher"
cat >"$work/prefix/bin/zenquo" <<'GAME'
#!/bin/sh
{
  pwd
  for argument in "$@"; do echo "argument: $argument"; done
} >"$REPORT"
GAME
chmod 755 "$work/prefix/bin/zenquo-launcher" "$work/prefix/bin/zenquo"

failures=0
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

# expect <case> <folder the game must run in> <launcher> [variables...]
expect() {
  name=$1 folder=$2 start=$3
  shift 3
  rm -f "$work/report"
  if ! (cd "$work/elsewhere" && env -i PATH="$PATH" REPORT="$work/report" "$@" "$start" "one two" three \
    2>"$work/stderr"); then
    fail "$name: the launcher failed: $(cat "$work/stderr")"
    return
  fi
  if [ ! -f "$work/report" ]; then
    fail "$name: the game was not started"
    return
  fi
  wanted=$(printf '%s\n' "$folder" "argument: one two" "argument: three")
  got=$(cat "$work/report")
  [ "$got" = "$wanted" ] || fail "$name: wanted
$wanted
got
$got"
}

home="$work/home dir"
mkdir -p "$home"
expect "default data folder, created" "$home/.local/share/zenquo" "$work/prefix/bin/zenquo-launcher" HOME="$home"
expect "existing data folder" "$home/.local/share/zenquo" "$work/prefix/bin/zenquo-launcher" HOME="$home"
expect "XDG_DATA_HOME" "$work/data/zenquo" "$work/prefix/bin/zenquo-launcher" HOME="$home" XDG_DATA_HOME="$work/data"
expect "empty XDG_DATA_HOME" "$home/.local/share/zenquo" "$work/prefix/bin/zenquo-launcher" HOME="$home" XDG_DATA_HOME=
expect "relative XDG_DATA_HOME is ignored" "$home/.local/share/zenquo" "$work/prefix/bin/zenquo-launcher" \
  HOME="$home" XDG_DATA_HOME=relative
[ ! -e "$work/elsewhere/relative" ] || fail "relative XDG_DATA_HOME: a folder was made below the current folder"

ln -s "$work/prefix/bin/zenquo-launcher" "$work/elsewhere/linked-launcher"
expect "through a link" "$home/.local/share/zenquo" "$work/elsewhere/linked-launcher" HOME="$home"

# A data folder that cannot be made still starts the game, where it was started, with a word why.
touch "$work/not-a-folder"
expect "unusable data folder" "$work/elsewhere" "$work/prefix/bin/zenquo-launcher" HOME="$home" \
  XDG_DATA_HOME="$work/not-a-folder"
grep -q "cannot use the data folder" "$work/stderr" || fail "unusable data folder: nothing said on the error stream"

if [ "$failures" -ne 0 ]; then
  echo "$failures launcher case(s) failed" >&2
  exit 1
fi
echo "launcher: all cases passed"
