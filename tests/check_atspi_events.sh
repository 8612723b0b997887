#!/usr/bin/env bash
# What a screen reader hears of the main window, over AT-SPI: runs atspi_events.py
# under its own virtual X server (xvfb-run), window manager and private D-Bus session
# with the accessibility bus. check_atspi_events.sh <unitconverter>
# Skips (exit 77) only where a package it needs is missing; scripts/install-deps.sh
# installs them all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/a11y_session.sh"

if [ "${1:-}" = "--inside" ]; then
    a11y_start_session
    status=0
    /usr/bin/python3 "$here/atspi_events.py" "$2" || status=$?
    [ $status -eq 0 ] || a11y_session_logs
    exit $status
fi

missing=$(a11y_missing_packages)
if [ -n "$missing" ]; then
    echo "SKIP: the AT-SPI test needs $missing (scripts/install-deps.sh installs them)"
    exit 77
fi
a11y_reexec_inside "$0" "$1"
