#!/usr/bin/env bash
# The first-run place under a window manager (run under xvfb-run): with nothing stored
# the main window's outer frame, title bar and border included, stands in the middle
# of the screen from the moment it appears, without moving afterwards.
#   check_first_run_place.sh <unitconverter>
set -euo pipefail
program="$1"

sandbox=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$sandbox"' EXIT
mkdir -m 700 "$sandbox/config" "$sandbox/runtime"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" \
    "$program" &
pids+=($!)

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillmore Unit Converter 3.5$' |
    head -1 || true)
[ -n "$window" ] || fail "the main window did not appear"

# The window manager's frame: the child of the root window that holds ours.
root=$(xwininfo -root | awk '/Window id:/{print $4}')
outer=$window
while true; do
    parent=$(xwininfo -tree -id "$outer" | awk '/Parent window id:/{print $4}')
    [ "$parent" = "$root" ] && break
    outer=$parent
done

# The frame's place and size.
frame() {
    xwininfo -id "$outer" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
             /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}
first=$(frame)
# Watched for a second from its first appearance: it must not move.
for _ in $(seq 20); do
    now=$(frame)
    [ "$now" = "$first" ] || fail "the window moved from $first to $now"
    sleep 0.05
done

read -r x y w h <<<"$first"
read -r sw sh < <(xwininfo -root | awk '/^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print w, h}')
echo "screen ${sw}x${sh}, frame ${w}x${h} at $x,$y"
[ "$w" -gt 617 ] && [ "$h" -gt 457 ] || fail "no frame round the window: ${w}x${h}"
# Left = screen width / 2 - outer width / 2, the same for Top; half a pixel each way.
dx=$((2 * x - (sw - w)))
dy=$((2 * y - (sh - h)))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
    fail "the frame stands at $x,$y, not in the middle ($(((sw - w) / 2)),$(((sh - h) / 2)))"
echo "PASS"
