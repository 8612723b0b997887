# Shared by the tests that watch the main window under a window manager that draws
# frames (run under xvfb-run). Source it; it makes a private sandbox, starts openbox
# and defines the helpers below. The sandbox and the processes go when the script exits.

WM_SANDBOX=$(mktemp -d)
WM_PIDS=()
trap 'kill "${WM_PIDS[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$WM_SANDBOX"' EXIT
mkdir -m 700 "$WM_SANDBOX/config" "$WM_SANDBOX/runtime"
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a length past the end of the X
# server's reply while Qt connects; the program's own code is not involved.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Started again should it find the display not ready yet, and given half a minute: on a
# loaded machine (a parallel test run) five seconds were seen not to be enough.
wm=""
for _ in $(seq 300); do
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        openbox --sm-disable >>"$WM_SANDBOX/openbox.log" 2>&1 &
        wm=$!
        WM_PIDS+=("$wm")
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    fail "openbox did not start: $(cat "$WM_SANDBOX/openbox.log")"
WM_ROOT=$(xwininfo -root | awk '/Window id:/{print $4}')

# Starts the program ($1) with nothing stored; sets MAIN_WINDOW to its main window's id
# once shown. Not in a subshell: the program must be among the processes ended at exit.
start_main_window() {
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$WM_SANDBOX/config" \
        XDG_RUNTIME_DIR="$WM_SANDBOX/runtime" "$1" &
    WM_PIDS+=($!)
    MAIN_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible \
        --name '^Quillmore Unit Converter 3.5$' | head -1 || true)
    [ -n "$MAIN_WINDOW" ] || fail "the main window did not appear"
}

# The window manager's frame round a window: the child of the root window that holds it.
outer_frame() {
    local window=$1 parent
    while true; do
        parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/{print $4}')
        [ "$parent" = "$WM_ROOT" ] && break
        window=$parent
    done
    echo "$window"
}

# A window's frame: x y width height.
frame_geometry() {
    xwininfo -id "$(outer_frame "$1")" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
             /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}
