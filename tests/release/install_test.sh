#!/bin/sh
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a fresh prefix puts every file where a Linux desktop looks for it: the
# game and its launcher in bin, the cues in the game's data folder, the desktop entry, the
# metainfo and the icon under one application id; and the installed desktop files still pass
# the validators.
#
#   install_test.sh <build folder> <application id>
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}
executable() {
  if [ ! -f "$prefix/$1" ] || [ ! -x "$prefix/$1" ]; then fail "$1 is not an installed program"; fi
}
installed() {
  if [ ! -s "$prefix/$1" ]; then fail "$1 is missing or empty"; fi
}

executable bin/zenquo
executable bin/zenquo-launcher
for cue in cheer.wav tada.wav m_error.wav Musica.wav 5applaus.wav laserppt.wav ds9sting.wav drumroll.wav beep.wav; do
  installed "share/zenquo/sounds/$cue"
done
# The translations, where the installed program looks for them (relative to bin).
for language in de es; do
  installed "share/zenquo/translations/zenquo_$language.qm"
done
# The game's module, where the installed program looks for it (the program carries its path
# relative to bin), and the modules the game loads from the same folder.
relative=$(grep -ao '\.\./[A-Za-z0-9_./-]*zenquo/libzenquo_game_ui\.so' "$prefix/bin/zenquo" | head -n 1)
if [ -z "$relative" ] || [ ! -s "$prefix/bin/$relative" ]; then
  fail "the game's module is not where bin/zenquo looks for it ('$relative')"
else
  for module in libzenquo_progress_chart.so libzenquo_surface.so; do
    installed "bin/$(dirname "$relative")/$module"
  done
  # Each module's check file beside it: without it the program refuses the module.
  for module in libzenquo_game_ui.so libzenquo_progress_chart.so libzenquo_surface.so; do
    installed "bin/$(dirname "$relative")/$module.sum"
  done
fi
installed "share/applications/$id.desktop"
installed "share/metainfo/$id.metainfo.xml"
installed "share/icons/hicolor/scalable/apps/$id.svg"

if [ -f "$prefix/share/applications/$id.desktop" ]; then
  if ! remarks=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || [ -n "$remarks" ]; then
    fail "desktop-file-validate: $remarks"
  fi
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop")
  [ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry runs '$exec_program', which is not installed in bin"
fi
# The whole tree: the metainfo together with the desktop entry it launches.
remarks=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1) || fail "appstreamcli validate-tree: $remarks"

[ "$failures" -eq 0 ] || exit 1
echo "install: all checks passed"
