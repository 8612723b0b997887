#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a headless weston, with no X server
# in reach. Without weston or Qt's Wayland plugin it runs the program offscreen, where a
# Wayland test skips.
#   run_under_weston.sh <program> [argument...]
set -euo pipefail
program=$1
shift
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! command -v weston >/dev/null || ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
    echo "weston or Qt's Wayland plugin missing: running offscreen"
    exec env QT_QPA_PLATFORM=offscreen "$program" "$@"
fi

runtime=$(mktemp -d)
chmod 0700 "$runtime"
socket=uc-test-$$
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "weston did not start"; exit 1; }

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$program" "$@"
