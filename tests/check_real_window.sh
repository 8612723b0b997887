#!/usr/bin/env bash
# The main window on a real X server (run under xvfb-run): what only a window manager
# or a real pointer shows. check_real_window.sh <unitconverter>
#  - the window's class is the desktop entry's id, so that docks tie it to its launcher;
#  - the border offers moving, minimising and closing, not resizing or maximising;
#  - the window carries the program icon in its seven sizes;
#  - once a pop-up menu or a message box closes, the hover marker stands on the label
#    under the pointer, or nowhere, whatever it saw before; a press on a category label
#    marks that label;
#  - a right click on the About button opens nothing; a left click opens the About
#    window, whose fixed dialog border offers moving and closing only.
set -euo pipefail
program="$1"
# The About window's title in the run's language (LANGUAGE, LANG).
about_title=${UC_ABOUT_TITLE:-О программе}

sandbox=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$sandbox"' EXIT
mkdir -m 700 "$sandbox/config" "$sandbox/runtime"
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a length past the end of the
# X server's reply while Qt connects; the program's own code is not involved.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" "$program" &
pid=$!

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

window=$(timeout 30 xdotool search --sync --name '^Quillmore Unit Converter 3.5$' | head -1 || true)
[ -n "$window" ] || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y

# Twips of the client area to screen pixels, 15 twips a pixel.
px() { echo $(($1 / 15)); }

pixel_at() {
    import -window root -crop "1x1+$((X + $(px "$1")))+$((Y + $(px "$2")))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}'
}

# Waits up to five seconds for the screen pixel at client twips ($1, $2) to be $3.
pixel_becomes() {
    local seen=""
    for _ in $(seq 50); do
        seen=$(pixel_at "$1" "$2")
        [ "$seen" = "$3" ] && return 0
        sleep 0.1
    done
    echo "pixel at $1,$2 twips is $seen, wanted $3" >&2
    return 1
}

# Instance and class: the instance stays the program's name, as X resources know it.
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "unitconverter", "org.quillmore.UnitConverter"' ] ||
    fail "window class: $class (wanted the class org.quillmore.UnitConverter, the desktop entry's id)"

# The same for a pixel that is neither marker's colour.
pixel_unmarked() {
    local seen=""
    for _ in $(seq 50); do
        seen=$(pixel_at "$1" "$2")
        [ "$seen" != "$selected" ] && [ "$seen" != "$hovered" ] && return 0
        sleep 0.1
    done
    echo "pixel at $1,$2 twips is $seen, wanted no marker" >&2
    return 1
}

hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
case "$hints" in
*"= 0x3, 0x2c, 0x3a,"*) ;;
*) fail "window manager hints: $hints (wanted functions 0x2c, decorations 0x3a)" ;;
esac

# The icon follows the first paint; a moment is enough.
sizes=""
for _ in $(seq 50); do
    sizes=$(xprop -len 999999999 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
    [ -n "$sizes" ] && break
    sleep 0.1
done
[ "$sizes" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] ||
    fail "window icon sizes: '$sizes'"

selected='#FFB56A'
hovered='#DDFAD8'
label_x=$((X + $(px 480) + 20))
label_y() { echo $((Y + $(px $((1320 + 360 * ($1 - 1)))) + 8)); }
# A point in the left margin of marker row n (markers stand at left 330, top 1260 + 360 (n - 1)).
marker_top() { echo $((1260 + 360 * ($1 - 1) + 60)); }

# Длина hovered; the Internet resources menu opens and takes the pointer's moves; the
# pointer goes to Давление, a click closes the menu and a second click presses the label.
xdotool mousemove "$label_x" "$(label_y 1)"
pixel_becomes 390 "$(marker_top 1)" "$selected" || fail "Длина is not marked at start"
xdotool mousemove $((X + $(px 4800))) $((Y + 20)) click 1
sleep 0.5
xdotool mousemove "$label_x" "$(label_y 5)" click 1
pixel_becomes 390 "$(marker_top 5)" "$hovered" || fail "the closed menu left Давление unhovered"
xdotool click 1
pixel_becomes 390 "$(marker_top 5)" "$selected" || fail "Давление is not marked after the press"
pixel_unmarked 390 "$(marker_top 1)" || fail "Длина is still lit"

# Масса hovered; the pointer goes on to the Convert button, whose click (no units
# chosen) brings up a message box; while it is up the pointer goes to Площадь, or to
# the bare window left of the labels, and the box is closed with the keyboard.
convert_x=$((X + $(px 5900)))
convert_y=$((Y + $(px 1100)))
for target in label bare; do
    xdotool mousemove "$label_x" "$(label_y 2)"
    pixel_becomes 390 "$(marker_top 2)" "$hovered" || fail "Масса is not hovered"
    xdotool mousemove "$convert_x" "$convert_y" click 1
    [ "$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillmore Unit Converter 3.5$' |
        wc -l)" -ge 2 ] || fail "no message box"
    sleep 0.5
    if [ "$target" = label ]; then
        xdotool mousemove "$label_x" "$(label_y 4)"
    else
        xdotool mousemove $((X + $(px 150))) "$(label_y 4)"
    fi
    sleep 0.3
    xdotool key Return
    if [ "$target" = label ]; then
        pixel_becomes 390 "$(marker_top 4)" "$hovered" || fail "the closed box left Площадь unhovered"
    fi
    pixel_unmarked 390 "$(marker_top 2)" || fail "Масса is still hovered after the box ($target)"
done

# The right button on О программе opens nothing.
xdotool mousemove $((X + $(px 8300))) $((Y + 20)) click 3
sleep 1
if xdotool search --name "^$about_title\$" >/dev/null; then
    fail "a right click opened the About window"
fi

xdotool click 1
about=$(timeout 10 xdotool search --sync --name "^$about_title\$" | head -1 || true)
[ -n "$about" ] || fail "a left click did not open the About window"
hints=$(xprop -id "$about" _MOTIF_WM_HINTS)
case "$hints" in
*"= 0x3, 0x24, 0x1a,"*) ;;
*) fail "About window hints: $hints (wanted functions 0x24, decorations 0x1a)" ;;
esac
echo "PASS"
