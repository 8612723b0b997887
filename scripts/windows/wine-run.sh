#!/usr/bin/env bash
# Runs a Windows program under Wine in the given private prefix (never ~/.wine), quietly
# and without the prompts for Wine's Mono and Gecko, which no program here needs. The
# cross build's tests run through it:  wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Qt sends its messages to the debugger channel when it thinks there is no console;
# here they belong on the terminal.
export QT_FORCE_STDERR_LOGGING=1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
exec wine "$@"
