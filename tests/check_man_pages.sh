#!/usr/bin/env bash
# The installed manual pages pass mandoc's checks (warnings and errors; its style hint
# on long lines counts bytes, two to a Cyrillic letter), and man shows them whole in any
# locale: under LC_ALL=C, where the terminal gets ASCII only, the Cyrillic names come
# out spelled in Latin letters instead of vanishing.
#   check_man_pages.sh <folder of the gzipped pages>
set -euo pipefail
pages="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for page in "$pages"/*.1.gz; do
  name=$(basename "$page" .gz)
  gzip -dc "$page" >"$work/$name"
  if ! mandoc -T lint -W warning "$work/$name"; then
    echo "FAIL: mandoc finds fault with $name"
    status=1
  fi
  for locale in C C.UTF-8; do
    LC_ALL=$locale MANWIDTH=80 man -l "$work/$name" >"$work/$name.$locale.txt" 2>"$work/errors"
    if [ -s "$work/errors" ]; then
      echo "FAIL: under LC_ALL=$locale man drops parts of $name:"
      sort -u "$work/errors" | head -5
      status=1
    fi
  done
done
# The names in the examples, as an ASCII terminal and a UTF-8 terminal show them.
shows() { tr -s ' \n' '  ' <"$work/unitconverter-cli.1.$1.txt" | grep -qF "$2"; }
shows C 'for example Metr, Dyuym, Versta [russkaya].' ||
  { echo "FAIL: under LC_ALL=C unitconverter-cli(1) lacks the example names"; status=1; }
shows C.UTF-8 'for example Метр, Дюйм, Верста [русская].' ||
  { echo "FAIL: under LC_ALL=C.UTF-8 unitconverter-cli(1) lacks the example names"; status=1; }
exit $status
