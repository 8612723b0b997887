#!/usr/bin/env bash
# What Orca itself says of the main window: runs orca_transcript.py under its own
# virtual X server, window manager and private D-Bus session with the accessibility
# bus, with Orca speaking into a transcript instead of a sound card.
# check_orca.sh <unitconverter>
# Skips (exit 77) only where Orca is missing; scripts/install-deps.sh installs it and
# the rest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/a11y_session.sh"

if [ "${1:-}" = "--inside" ]; then
    a11y_start_session data orca
    export XDG_DATA_HOME="$A11Y_SANDBOX/data" HOME="$A11Y_SANDBOX"
    status=0
    /usr/bin/python3 "$here/orca_transcript.py" "$2" "$A11Y_SANDBOX" || status=$?
    if [ $status -ne 0 ]; then
        echo "--- what Orca logged of speech and errors:"
        grep -n "Traceback\|Error\|SPEECH OUTPUT" "$A11Y_SANDBOX/orca-debug.log" | tail -n 60 || true
        a11y_session_logs
    fi
    # UC_ORCA_KEEP=<folder> keeps the transcript and Orca's debug log for a look.
    if [ -n "${UC_ORCA_KEEP:-}" ]; then
        cp "$A11Y_SANDBOX"/transcript.txt "$A11Y_SANDBOX"/orca-debug.log "$UC_ORCA_KEEP"/ || true
    fi
    exit $status
fi

if [ ! -x /usr/bin/orca ] || ! /usr/bin/python3 -c 'import orca.orca_platform' 2>/dev/null; then
    echo "SKIP: Orca is not installed (scripts/install-deps.sh installs the orca package)"
    exit 77
fi
missing=$(a11y_missing_packages)
if [ -n "$missing" ]; then
    echo "FAIL: Orca is here but the test also needs $missing (scripts/install-deps.sh installs them)"
    exit 1
fi
a11y_reexec_inside "$0" "$1"
