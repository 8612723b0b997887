#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, and the entry
# names the window class the program sets, its own id, so that docks match the two.
set -euo pipefail
data="$1"
entry="$data/org.quillmore.UnitConverter.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$data/org.quillmore.UnitConverter.metainfo.xml"
id=$(basename "$entry" .desktop)
grep -qxF "StartupWMClass=$id" "$entry" ||
  { echo "the desktop entry does not name the window class $id"; exit 1; }
