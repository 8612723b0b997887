#!/usr/bin/env bash
# The README and both manual pages show the table "Unit sizes that differ from today's
# definitions" exactly as unit_sizes_table prints it from the unit tables.
#   check_unit_sizes.sh <unit_sizes_table> <source folder>
set -euo pipefail
table="$1"
source="$2"
title="Unit sizes that differ from today's definitions"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

"$table" markdown >"$work/markdown"
"$table" man >"$work/man"

# The table lines of the README's section: from its heading to the next one.
awk -v title="## $title" '
  $0 == title { inside = 1; next }
  inside && /^## / { inside = 0 }
  inside && /^\|/' "$source/README.md" >"$work/README.md"
if ! diff -u "$work/markdown" "$work/README.md"; then
  echo "FAIL: README.md's table differs from what the unit tables give"
  status=1
fi

# A manual page's section, from its first .TP to the next section.
for page in unitconverter.1 unitconverter-cli.1; do
  awk -v title=".SH \"$title\"" '
    $0 == title { inside = 1; next }
    inside && /^\.SH/ { inside = 0 }
    inside && /^\.TP/ { table = 1 }
    inside && table' "$source/data/$page" >"$work/$page"
  if ! diff -u "$work/man" "$work/$page"; then
    echo "FAIL: $page's table differs from what the unit tables give"
    status=1
  fi
done
exit $status
