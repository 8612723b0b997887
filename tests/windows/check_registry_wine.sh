#!/usr/bin/env bash
# The store routines against Wine's own registry tool: what the routines write, `reg
# query` shows as REG_SZ under the program's key; what `reg add` writes, the routines
# read, a number value reading as no text.
#   check_registry_wine.sh PROBE.exe WINE-RUNNER [RUNNER ARGUMENTS...]
set -euo pipefail
probe=$1
shift
run=("$@")
key='HKCU\Software\Quillmore Ostrand\Unit Converter 3.5\Preferences'
fail() { echo "FAIL: $*" >&2; exit 1; }
reg() { "${run[@]}" reg "$@" 2>/dev/null | tr -d '\r'; }

reg delete "$key" /v ProbeText /f >/dev/null || true
"${run[@]}" "$probe" write ProbeText "-1500,5"
line=$(reg query "$key" /v ProbeText | grep ProbeText) || fail "reg query finds no ProbeText"
[[ $line =~ ProbeText[[:space:]]+REG_SZ[[:space:]]+-1500,5$ ]] || fail "reg query shows: $line"
echo "reg query: $line"

reg add "$key" /v ProbeFromReg /t REG_SZ /d "4530" /f >/dev/null
got=$("${run[@]}" "$probe" read ProbeFromReg | tr -d '\r')
[ "$got" = "4530" ] || fail "the routines read '$got' for a value reg add stored as 4530"
reg add "$key" /v ProbeNumber /t REG_DWORD /d 7 /f >/dev/null
got=$("${run[@]}" "$probe" read ProbeNumber | tr -d '\r')
[ "$got" = "<no value>" ] || fail "a number value read as text: '$got'"

for name in ProbeText ProbeFromReg ProbeNumber; do
  reg delete "$key" /v "$name" /f >/dev/null
done
echo "PASS"
