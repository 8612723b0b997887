#!/usr/bin/env bash
# Runs the window's test, which closes the window with SavePositionOnScreen "1", then
# finds the place it stored in Wine's registry with Wine's own registry tool.
#   check_window_place_wine.sh TEST.exe WINE-RUNNER [RUNNER ARGUMENTS...]
set -euo pipefail
test_exe=$1
shift
run=("$@")
key='HKCU\Software\Quillmore Ostrand\Unit Converter 3.5\Preferences'
fail() { echo "FAIL: $*" >&2; exit 1; }

"${run[@]}" "$test_exe" convertsAndStoresItsPlace -o -,tap
for name in MainLeft MainTop; do
  line=$("${run[@]}" reg query "$key" /v "$name" 2>/dev/null | tr -d '\r' | grep "$name") ||
    fail "reg query finds no $name"
  [[ $line =~ $name[[:space:]]+REG_SZ[[:space:]]+-?[0-9]+$ ]] || fail "reg query shows: $line"
  echo "reg query: $line"
done
echo "PASS"
