#!/usr/bin/env bash
# The window as a native Wayland client names itself to the compositor by its desktop
# entry's id (xdg_toplevel.set_app_id), so that docks tie it to its launcher. Run by
# run_under_weston.sh; without a Wayland session it skips.
#   check_wayland_app_id.sh <unitconverter>
set -euo pipefail
program="$1"
if [ "${QT_QPA_PLATFORM:-}" != wayland ]; then
  echo "not a Wayland session: skipped"
  exit 77
fi

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/config"
WAYLAND_DEBUG=client XDG_CONFIG_HOME="$work/config" UC_MESSAGE_LOG="$work/messages.log" \
  "$program" 2>"$work/wayland.log" &
pid=$!
for _ in $(seq 100); do
  grep -q 'set_app_id(' "$work/wayland.log" && break
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid" || true
pid=

sent=$(grep -o 'set_app_id("[^"]*")' "$work/wayland.log" | sort -u)
if [ "$sent" != 'set_app_id("org.quillmore.UnitConverter")' ]; then
  echo "FAIL: the window sent ${sent:-no app_id} (wanted org.quillmore.UnitConverter, the desktop entry's id)"
  exit 1
fi
echo "PASS: $sent"
