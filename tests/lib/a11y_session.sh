# Shared by the screen-reader tests: the packages they need, and a session of their own
# (private folders, the accessibility bus, a window manager) inside xvfb-run and
# dbus-run-session. Source it; it defines functions only.

# Prints the Debian packages missing for an AT-SPI session, one line, empty when none.
a11y_missing_packages() {
    local missing=()
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
    command -v dbus-run-session >/dev/null || missing+=(dbus)
    command -v dbus-send >/dev/null || missing+=(dbus-bin)
    command -v openbox >/dev/null || missing+=(openbox)
    local tool
    for tool in xvfb-run:xvfb xdotool:xdotool xprop:x11-utils; do
        command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
    done
    echo "${missing[*]}"
}

# Runs the calling script again as "<script> --inside <program>" on a virtual X server
# with a private D-Bus session.
a11y_reexec_inside() {
    local script=$1 program=$2
    exec xvfb-run -a -s '-screen 0 1280x1024x24' \
        dbus-run-session -- "$script" --inside "$(realpath "$program")"
}

# Inside that session: makes the private folders under $A11Y_SANDBOX (a fresh temporary
# folder), starts the accessibility bus and openbox, and returns once both answer. The
# folders and processes go when the calling shell exits. Extra arguments name further
# private folders to make in the sandbox.
a11y_start_session() {
    A11Y_SANDBOX=$(mktemp -d)
    A11Y_PIDS=()
    trap a11y_stop_session EXIT
    mkdir -m 700 "$A11Y_SANDBOX/config" "$A11Y_SANDBOX/runtime"
    local extra
    for extra in "$@"; do mkdir -m 700 "$A11Y_SANDBOX/$extra"; done
    export XDG_CONFIG_HOME="$A11Y_SANDBOX/config" XDG_RUNTIME_DIR="$A11Y_SANDBOX/runtime"
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a length past the end of the
    # X server's reply while Qt connects; the program's own code is not involved.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
    # The accessibility bus; its registry starts on demand.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$A11Y_SANDBOX/bus.log" 2>&1 &
    A11Y_PIDS+=($!)
    # The window manager gives the new window the keyboard focus. Started again should it
    # find the display not ready yet, as happens on a loaded machine.
    local wm="" _
    for _ in $(seq 300); do
        if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
            openbox --sm-disable >>"$A11Y_SANDBOX/openbox.log" 2>&1 &
            wm=$!
            A11Y_PIDS+=("$wm")
        fi
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
}

a11y_stop_session() {
    local pid
    for pid in "${A11Y_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$A11Y_SANDBOX"
}

# What the window manager and the bus said, for a failing run.
a11y_session_logs() {
    echo "--- window manager:"; cat "$A11Y_SANDBOX/openbox.log"
    echo "--- accessibility bus:"; cat "$A11Y_SANDBOX/bus.log"
}
