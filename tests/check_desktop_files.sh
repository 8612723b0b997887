#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
set -euo pipefail
data="$1"
desktop-file-validate "$data/org.quillmore.UnitConverter.desktop"
appstreamcli validate --no-net --pedantic "$data/org.quillmore.UnitConverter.metainfo.xml"
