#!/usr/bin/env bash
# The first-run place under a window manager (run under xvfb-run): with nothing stored
# the main window's outer frame, title bar and border included, stands in the middle
# of the screen from the moment it appears, without moving afterwards.
#   check_first_run_place.sh <unitconverter>
set -euo pipefail
program="$1"

. "$(dirname "$0")/lib/wm_session.sh"
start_main_window "$program"
window=$MAIN_WINDOW

frame() {
    frame_geometry "$window"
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
