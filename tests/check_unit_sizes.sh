#!/usr/bin/env bash
# The README and the manual pages, English and Russian, show the table "Unit sizes that differ from today's
# definitions" exactly as unit_sizes_table prints it from the unit tables; and that table
# names exactly the units that differ: every unit of every table is measured against
# today's definition (tests/data/unit_definitions.tsv), as GNU units evaluates it.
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

"$table" man-ru >"$work/man-ru"
# A manual page's section, from its first .TP to the next section: the English pages
# with their table, the Russian ones with theirs.
ru_title="Размеры единиц, отличные от сегодняшних определений"
for page in unitconverter.1 unitconverter-cli.1 ru/unitconverter.1 ru/unitconverter-cli.1; do
  case $page in
    ru/*) heading=$ru_title expected="$work/man-ru" ;;
    *) heading=$title expected="$work/man" ;;
  esac
  awk -v title=".SH \"$heading\"" '
    $0 == title { inside = 1; next }
    inside && /^\.SH/ { inside = 0 }
    inside && /^\.TP/ { table = 1 }
    inside && table' "$source/data/$page" >"$work/page"
  if ! diff -u "$expected" "$work/page"; then
    echo "FAIL: $page's table differs from what the unit tables give"
    status=1
  fi
done
# Every unit against today's definition. GNU units is a test dependency: without it the
# check would pass on nothing.
export LC_ALL=C
if ! command -v units >/dev/null; then
  echo "FAIL: GNU units is not installed (scripts/install-deps.sh installs it)"
  exit 1
fi
definitions="$source/tests/data/unit_definitions.tsv"
"$table" sizes >"$work/sizes"
"$table" listed | sort >"$work/listed"
cut -f1,2 "$work/sizes" | sort >"$work/units"
awk -F'\t' '$1 == "unit" { print $2 "\t" $3 }' "$definitions" | sort >"$work/defined"
if ! diff -u "$work/units" "$work/defined"; then
  echo "FAIL: the units of the tables (-) and of unit_definitions.tsv (+) differ"
  status=1
fi

# Evaluates `expression` in `unit`, digits as far as GNU units gives them.
evaluate() {
  units --terse --digits 15 -- "$1" "$2" 2>&1
}
number='^-?[0-9.]+(e[-+]?[0-9]+)?$'
# Compares the unit with today's `expression`: succeeds when the two differ by more than a
# part in a billion, fails when they agree, and stops the test when GNU units cannot
# evaluate the expression. `figures` tells the pairs compared.
differs() {
  local category="$1" unit="$2" expression="$3" first="$4" second="$5" base today at0 at100
  base=$(awk -F'\t' -v c="$category" '$1 == "base" && $2 == c { print $3; exit }' "$definitions")
  if [ "$base" = temperature ]; then
    # A scale: its reading at 0 °C, and how many of its degrees make 100 °C.
    at0=$(evaluate "tempC(0)" "$expression")
    at100=$(evaluate "tempC(100)" "$expression")
    if ! [[ $at0 =~ $number && $at100 =~ $number ]]; then
      echo "FAIL: $category $unit: GNU units cannot evaluate $expression: $at0 $at100"
      return 2
    fi
    figures="$first $at0 $second $(awk -v a="$at0" -v b="$at100" 'BEGIN { printf "%.17g", (b - a) / 100 }')"
  else
    today=$(evaluate "$expression" "$base")
    if ! [[ $today =~ $number ]]; then
      echo "FAIL: $category $unit: GNU units cannot evaluate $expression in $base: $today"
      return 2
    fi
    figures="$first $today"
  fi
  # Pairs of figures, the program's then today's; one pair off by more than a part in a
  # billion makes the unit differ.
  awk -v figures="$figures" 'BEGIN {
      n = split(figures, f, " ")
      for (i = 1; i < n; i += 2) {
        p = f[i] + 0; t = f[i + 1] + 0
        d = t == 0 ? (p < 0 ? -p : p) : (p / t - 1 < 0 ? 1 - p / t : p / t - 1)
        if (d > 1e-9) exit 0
      }
      exit 1
    }'
}
: >"$work/differ"
unchecked=0
while IFS=$'\t' read -r category unit first second; do
  line=$(awk -F'\t' -v c="$category" -v u="$unit" \
    '$1 == "unit" && $2 == c && $3 == u { print $4 "\t" $5; exit }' "$definitions")
  expression=${line%%$'\t'*}
  [ -n "$expression" ] || continue # reported above
  if [ "$expression" = "-" ]; then
    echo "not checked: $category $unit (${line#*$'\t'})"
    unchecked=$((unchecked + 1))
    continue
  fi
  result=0
  differs "$category" "$unit" "$expression" "$first" "$second" || result=$?
  if [ $result = 0 ]; then
    printf '%s\t%s\n' "$category" "$unit" >>"$work/differ"
    echo "differs: $category $unit (program, today: $figures)"
  elif [ $result = 2 ]; then
    status=1
  fi
done <"$work/sizes"

# The symbols the command line takes, and the usual names it refuses: each with today's
# meaning, and taken only where that is the unit's size here.
"$table" symbols | sort >"$work/symbols"
awk -F'\t' '$1 == "symbol" { print $2 "\t" $3 "\t" $4 }' "$definitions" | sort >"$work/symbols-defined"
if ! diff -u <(cut -f1-3 "$work/symbols") "$work/symbols-defined"; then
  echo "FAIL: the symbols of the tables (-) and of unit_definitions.tsv (+) differ"
  status=1
fi
symbols=0
while IFS=$'\t' read -r category unit symbol verdict; do
  expression=$(awk -F'\t' -v c="$category" -v u="$unit" -v s="$symbol" \
    '$1 == "symbol" && $2 == c && $3 == u && $4 == s { print $5; exit }' "$definitions")
  [ -n "$expression" ] || continue # reported above
  sizes=$(awk -F'\t' -v c="$category" -v u="$unit" '$1 == c && $2 == u { print $3 "\t" $4; exit }' \
    "$work/sizes")
  symbols=$((symbols + 1))
  result=0
  differs "$category" "$unit" "$expression" "${sizes%%$'\t'*}" "${sizes#*$'\t'}" || result=$?
  if [ $result = 2 ]; then
    status=1
  elif [ $result = 0 ] && [ "$verdict" = accepted ]; then
    echo "FAIL: $category $unit takes \"$symbol\", which today is another size (program, today: $figures)"
    status=1
  elif [ $result = 1 ] && [ "$verdict" = refused ]; then
    echo "FAIL: $category $unit refuses \"$symbol\", which today is the same size"
    status=1
  elif [ "$verdict" = refused ]; then
    echo "refused: $category $unit \"$symbol\" (program, today: $figures)"
  fi
done <"$work/symbols"
echo "$symbols symbols and names checked against today's definitions"
sort -o "$work/differ" "$work/differ"
echo "$(wc -l <"$work/sizes") units, $unchecked not checked, $(wc -l <"$work/differ") differ" \
  "from today's definitions ($(units --version | head -n 1))"
while IFS=$'\t' read -r category unit; do
  echo "FAIL: $category $unit differs from today's definition, but the documents' table leaves it out"
  status=1
done < <(comm -23 "$work/differ" "$work/listed")
while IFS=$'\t' read -r category unit; do
  echo "FAIL: the documents' table names $category $unit, which agrees with today's definition"
  status=1
done < <(comm -13 "$work/differ" "$work/listed")
exit $status
