#!/usr/bin/env bash
# What a screen reader hears of the main window, over AT-SPI: runs atspi_events.py
# under its own virtual X server (xvfb-run), window manager and private D-Bus session
# with the accessibility bus. check_atspi_events.sh <unitconverter>
# Skips (exit 77) only where a package it needs is missing; scripts/install-deps.sh
# installs them all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside" ]; then
    program=$2
    sandbox=$(mktemp -d)
    pids=()
    cleanup() {
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        wait 2>/dev/null || true
        rm -rf "$sandbox"
    }
    trap cleanup EXIT
    mkdir -m 700 "$sandbox/config" "$sandbox/runtime"
    export XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime"
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a length past the end of the
    # X server's reply while Qt connects; the program's own code is not involved.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
    # The accessibility bus; its registry starts on demand.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$sandbox/bus.log" 2>&1 &
    pids+=($!)
    # The window manager gives the new window the keyboard focus. Started again should
    # it find the display not ready yet, as happens on a loaded machine.
    wm=""
    for _ in $(seq 300); do
        if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
            openbox --sm-disable >>"$sandbox/openbox.log" 2>&1 &
            wm=$!
            pids+=("$wm")
        fi
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    status=0
    /usr/bin/python3 "$here/atspi_events.py" "$program" || status=$?
    if [ $status -ne 0 ]; then
        echo "--- window manager:"; cat "$sandbox/openbox.log"
        echo "--- accessibility bus:"; cat "$sandbox/bus.log"
    fi
    exit $status
fi

program=$1
missing=()
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
command -v dbus-run-session >/dev/null || missing+=(dbus)
command -v dbus-send >/dev/null || missing+=(dbus-bin)
command -v openbox >/dev/null || missing+=(openbox)
for tool in xvfb-run:xvfb xdotool:xdotool xprop:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the AT-SPI test needs ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 77
fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' \
    dbus-run-session -- "$0" --inside "$(realpath "$program")"
