#!/usr/bin/env bash
# Redraws every picture in this folder from draw_artwork.cpp. Run after editing it and
# commit the pictures with the change.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target draw_artwork
QT_QPA_PLATFORM=offscreen "$root/build/resources/draw_artwork" "$here"
