#!/usr/bin/env bash
# `cmake --install` under a prefix puts everything under that prefix, the form designer's
# plugin included, and nothing into folders that the system's package manager owns.
#   check_install.sh <build>
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >/dev/null
outside=$(cd "$work/root" && find . ! -type d | grep -v '^\./usr/local/' || true)
if [ -n "$outside" ]; then
  echo "installed outside the prefix /usr/local:"
  echo "$outside"
  exit 1
fi
echo "everything installed under /usr/local"

# Designer finds the installed plugin once QT_PLUGIN_PATH names the plugin folder under
# the prefix: the control's Settings page in Designer's own form editor.
if [ -e "$build/plugins/designer" ]; then
  plugin=$(find "$work/root/usr/local" -path '*/plugins/designer/libuchyperlinkdesigner.so')
  [ -n "$plugin" ] || { echo "the designer plugin was not installed under the prefix"; exit 1; }
  folder=$(dirname "$(dirname "$plugin")")
  if [ -x "$build/tests/test_designer_undo" ]; then
    mkdir -m 700 "$work/config" "$work/runtime"
    QT_PLUGIN_PATH="$folder" QT_QPA_PLATFORM=offscreen \
      XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
      "$build/tests/test_designer_undo" >"$work/designer.log" 2>&1 ||
      { cat "$work/designer.log"; echo "Designer did not find the installed plugin"; exit 1; }
    echo "Designer finds the plugin through QT_PLUGIN_PATH=${folder#"$work/root"}"
  fi
fi
