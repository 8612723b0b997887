#!/usr/bin/env bash
# What Orca itself says of the main window: runs orca_transcript.py under its own
# virtual X server, window manager and private D-Bus session with the accessibility
# bus, with Orca speaking into a transcript instead of a sound card.
# check_orca.sh <unitconverter>
# Skips (exit 77) only where Orca is missing; scripts/install-deps.sh installs it and
# the rest.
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
    mkdir -m 700 "$sandbox/config" "$sandbox/runtime" "$sandbox/data" "$sandbox/orca"
    export XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime"
    export XDG_DATA_HOME="$sandbox/data" HOME="$sandbox"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$sandbox/bus.log" 2>&1 &
    pids+=($!)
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
    /usr/bin/python3 "$here/orca_transcript.py" "$program" "$sandbox" || status=$?
    if [ $status -ne 0 ]; then
        echo "--- what Orca logged of speech and errors:"; grep -n "Traceback\|Error\|SPEECH OUTPUT" "$sandbox/orca-debug.log" | tail -n 60 || true
        echo "--- window manager:"; cat "$sandbox/openbox.log"
        echo "--- accessibility bus:"; cat "$sandbox/bus.log"
    fi
    # UC_ORCA_KEEP=<folder> keeps the transcript and Orca's debug log for a look.
    if [ -n "${UC_ORCA_KEEP:-}" ]; then cp "$sandbox"/transcript.txt "$sandbox"/orca-debug.log "$UC_ORCA_KEEP"/ || true; fi
    exit $status
fi

program=$1
missing=()
if [ ! -x /usr/bin/orca ] || ! /usr/bin/python3 -c 'import orca.orca_platform' 2>/dev/null; then
    echo "SKIP: Orca is not installed (scripts/install-deps.sh installs the orca package)"
    exit 77
fi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
command -v dbus-run-session >/dev/null || missing+=(dbus)
command -v dbus-send >/dev/null || missing+=(dbus-bin)
command -v openbox >/dev/null || missing+=(openbox)
for tool in xvfb-run:xvfb xdotool:xdotool xprop:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: Orca is here but the test also needs ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 1
fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' \
    dbus-run-session -- "$0" --inside "$(realpath "$program")"
