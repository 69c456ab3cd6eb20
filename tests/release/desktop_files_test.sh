#!/bin/sh
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo pass the freedesktop validators without a single
# remark, and name each other, the icon, the launcher, the version and the licence consistently.
#
#   desktop_files_test.sh <packaging folder> <application id> <version>
set -eu
folder=$1
id=$2
version=$3
desktop="$folder/$id.desktop"
metainfo="$folder/$id.metainfo.xml"
failures=0
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
  fail "desktop-file-validate $desktop:
$remarks"
fi
if ! remarks=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
  fail "appstreamcli validate $metainfo:
$remarks"
fi

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "zenquo-launcher" ] || fail "Exec is '$(key Exec)', not the launcher"
[ -x "$folder/zenquo-launcher" ] || fail "the launcher is not executable"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)', not $id"
[ -f "$folder/$id.svg" ] || fail "no icon $id.svg"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the metainfo does not name the licence GPL-3.0-or-later"
grep -q "<release version=\"$version\" " "$metainfo" || fail "the metainfo's release is not version $version"
# Every placeholder of the templates was filled in.
if grep -n "@" "$desktop" "$metainfo"; then fail "a placeholder was left in the files above"; fi

[ "$failures" -eq 0 ] || exit 1
echo "desktop files: all checks passed"
