#!/bin/sh
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tools/spdx-headers on a small tree of its own: --check names exactly the files without the two
# SPDX lines, --apply puts them in each file's comment syntax after any #! line and keeps the
# rest of the file and its mode, a second --apply changes nothing, and build trees are left alone.
#
#   spdx_headers_test.sh <tools/spdx-headers>
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree/tools" "$tree/src" "$tree/scripts" "$tree/cmake" "$tree/build/test" "$tree/art"
cp "$tool" "$tree/tools/spdx-headers"

failures=0
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

printf '#include <cstdio>\n\nint main() { return 0; }\n' >"$tree/src/main.cpp"
printf '#pragma once\nint f();\n' >"$tree/src/f.h"
printf '#!/usr/bin/env bash\nset -eu\necho "$1"\n' >"$tree/scripts/run"
chmod 755 "$tree/scripts/run"
printf 'add_subdirectory(src)\n' >"$tree/CMakeLists.txt"
printf 'set(X 1)' >"$tree/cmake/Last.cmake"  # no newline at the end
printf '// SPDX-FileCopyrightText: The Zenquo developers\n// SPDX-License-Identifier: GPL-3.0-or-later\nint g();\n' \
  >"$tree/src/g.h"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint h();\n' >"$tree/src/h.h"
printf '\211PNG\r\n' >"$tree/art/picture.png"
printf 'Some words.\n' >"$tree/README.md"
touch "$tree/build/test/CMakeCache.txt"
printf 'int generated();\n' >"$tree/build/test/generated.h"

if listed=$("$tree/tools/spdx-headers" --check 2>/dev/null); then fail "--check passed on files without the lines"; fi
wanted=$(printf '%s\n' CMakeLists.txt cmake/Last.cmake scripts/run src/f.h src/h.h src/main.cpp)
got=$(printf '%s\n' "$listed" | sort)
[ "$got" = "$wanted" ] || fail "--check listed
$got
instead of
$wanted"

"$tree/tools/spdx-headers" --apply >/dev/null || fail "--apply failed"
expect() {
  file=$1 content=$2
  [ "$(cat "$tree/$file"; printf x)" = "$(printf "$content"; printf x)" ] ||
    fail "$file after --apply:
$(cat "$tree/$file")"
}
c='// SPDX-FileCopyrightText: The Zenquo developers\n'
l='// SPDX-License-Identifier: GPL-3.0-or-later\n'
hc='# SPDX-FileCopyrightText: The Zenquo developers\n'
hl='# SPDX-License-Identifier: GPL-3.0-or-later\n'
expect src/main.cpp "$c$l#include <cstdio>\n\nint main() { return 0; }\n"
expect src/f.h "$c$l#pragma once\nint f();\n"
expect scripts/run "#!/usr/bin/env bash\n$hc$hl""set -eu\necho \"\$1\"\n"
expect CMakeLists.txt "$hc$hl""add_subdirectory(src)\n"
expect cmake/Last.cmake "$hc$hl""set(X 1)"
expect src/g.h "$c$l""int g();\n"
expect src/h.h "$c// SPDX-License-Identifier: GPL-3.0-or-later\nint h();\n"
expect README.md 'Some words.\n'
expect build/test/generated.h 'int generated();\n'
[ -x "$tree/scripts/run" ] || fail "the script is no longer executable"

before=$(cd "$tree" && find . -type f -exec md5sum {} + | sort)
"$tree/tools/spdx-headers" --apply >/dev/null || fail "a second --apply failed"
after=$(cd "$tree" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "a second --apply changed files"
"$tree/tools/spdx-headers" --check >/dev/null || fail "--check fails after --apply"

[ "$failures" -eq 0 ] || exit 1
echo "spdx-headers: all checks passed"
