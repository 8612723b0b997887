#!/usr/bin/env bash
# The installed manual pages pass mandoc's checks (warnings and errors; its style hint
# on long lines counts bytes, two to a Cyrillic letter), and man shows them whole. Each
# language is in its own script: the English pages (man1) hold no Cyrillic letter, so an
# ASCII terminal and man-db's page cache show the same text as any other; the Russian
# pages (ru/man1) are there for each English one.
#   check_man_pages.sh <folder of the gzipped pages>
set -euo pipefail
pages="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
mkdir -p "$work/ru"
for page in "$pages"/*.1.gz "$pages"/ru/*.1.gz; do
  name=${page#"$pages"/}
  name=${name%.gz}
  gzip -dc "$page" >"$work/$name"
  if ! mandoc -T lint -W warning "$work/$name"; then
    echo "FAIL: mandoc finds fault with $name"
    status=1
  fi
  # man takes a Russian page only under a Russian locale, which shows Cyrillic.
  locales="C C.UTF-8"
  case $name in ru/*) locales="C.UTF-8" ;; esac
  for locale in $locales; do
    LC_ALL=$locale MANWIDTH=80 man -l "$work/$name" >"$work/$name.$locale.txt" 2>"$work/errors"
    if [ -s "$work/errors" ]; then
      echo "FAIL: under LC_ALL=$locale man drops parts of $name:"
      sort -u "$work/errors" | head -5
      status=1
    fi
  done
done
for page in "$work"/*.1; do
  name=$(basename "$page")
  if grep -nP '\p{Cyrillic}' "$page" | head -3 | grep .; then
    echo "FAIL: the English $name holds Cyrillic letters (above)"
    status=1
  fi
  if ! [ -e "$work/ru/$name" ]; then
    echo "FAIL: $name has no Russian page"
    status=1
  elif ! grep -qP '\p{Cyrillic}' "$work/ru/$name"; then
    echo "FAIL: the Russian $name is not in Russian"
    status=1
  fi
done
# The names of the examples, and how a name of several words is quoted, as a terminal
# shows them.
shows() { tr -s ' \n' '  ' <"$work/$1.$2.txt" | grep -qF "$3"; }
for locale in C C.UTF-8; do
  shows unitconverter-cli.1 $locale 'for example foot, feet, metre, meter;' ||
    { echo "FAIL: under LC_ALL=$locale unitconverter-cli(1) lacks the example names"; status=1; }
  shows unitconverter-cli.1 $locale "unitconverter-cli 3 'square feet' 'square metre'" ||
    { echo "FAIL: under LC_ALL=$locale unitconverter-cli(1) does not show the quoting"; status=1; }
done
if [ -e "$work/ru/unitconverter-cli.1" ]; then
  shows ru/unitconverter-cli.1 C.UTF-8 "unitconverter-cli 1 'Верста [русская]' 'Миля сухопутная'" ||
    { echo "FAIL: the Russian unitconverter-cli(1) does not show the quoting"; status=1; }
fi
exit $status
