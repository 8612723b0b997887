#!/usr/bin/env bash
# Dialogs under a window manager that draws frames (run under xvfb-run): the About window
# and a message box open with their frames centred on the main window's frame, within
# 2 pixels, and stay there.
#   check_dialog_centres.sh <unitconverter>
set -euo pipefail
program="$1"

. "$(dirname "$0")/lib/wm_session.sh"
start_main_window "$program"
main=$MAIN_WINDOW
title='^Quillmore Unit Converter 3.5$'

# Twice the centre of a window's frame: x y.
centre2() {
    frame_geometry "$1" | awk '{print 2 * $1 + $3, 2 * $2 + $4}'
}
sleep 0.5
read -r mx my < <(centre2 "$main")

# Waits for a second window named $1 besides the main one and checks where it stands,
# for a second from its first appearance.
check_centred() {
    local name=$1 what=$2 dialog="" first now
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name "$name" | grep -vx "$((main))" | head -1 || true)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no $what"
    # Until the window manager has framed it.
    for _ in $(seq 50); do
        [ "$(outer_frame "$dialog" 2>/dev/null)" != "$dialog" ] && break
        sleep 0.1
    done
    sleep 0.3
    first=$(centre2 "$dialog")
    for _ in $(seq 10); do
        sleep 0.1
        now=$(centre2 "$dialog")
        [ "$now" = "$first" ] || fail "the $what moved"
    done
    read -r dx dy <<<"$first"
    # Twice the centres, so the allowance of 2 pixels is 4.
    local offx=$((dx - mx)) offy=$((dy - my))
    echo "$what: frame centre off the main frame's by $((offx / 2)),$((offy / 2)) px"
    [ "${offx#-}" -le 4 ] && [ "${offy#-}" -le 4 ] || fail "the $what is not centred on the main frame"
    # The box closes at the press; the release finds no window.
    xdotool key --window "$dialog" Return 2>/dev/null || true
    sleep 0.3
}

# Convert with no units chosen: a message box.
read -r X Y < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
xdotool mousemove $((X + 5900 / 15)) $((Y + 1100 / 15)) click 1
check_centred "$title" "message box"

xdotool key --window "$main" F1
check_centred '^О программе$' "About window"
echo "PASS"
