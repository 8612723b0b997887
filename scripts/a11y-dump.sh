#!/usr/bin/env bash
# Shows what a screen reader finds in the main window: starts the program under Xvfb,
# with a private D-Bus session and the AT-SPI registry, and prints the accessible tree
# (scripts/a11y_dump.py). Not run in CI.
#
#   scripts/a11y-dump.sh [build-dir] [--press NAME ...]
#
# Needs: xvfb, dbus, at-spi2-core, python3-pyatspi.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside" ]; then
    # Inside Xvfb and the private session bus.
    shift
    program=$1
    shift
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    unset WAYLAND_DISPLAY
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    sleep 0.5
    /usr/libexec/at-spi2-registryd --use-gnome-session 2>/dev/null &
    registry=$!
    "$program" &
    app=$!
    status=0
    /usr/bin/python3 "$here/a11y_dump.py" "$@" || status=$?
    kill "$app" "$registry" "$bus" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
fi

build=${1:-"$here/../build"}
shift || true
program="$build/src/app/unitconverter"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
xvfb-run -a -s '-screen 0 1280x1024x24' \
    dbus-run-session -- "$0" --inside "$(realpath "$program")" "$@"
