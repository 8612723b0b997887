#!/usr/bin/env bash
# Puts every Debian package that building, running and testing needs on the machine.
# Runs apt-get update only when something is missing, so a second run is quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  qt6-tools-dev qt6-tools-dev-tools qt6-multimedia-dev libqt6opengl6-dev
  qt6-translations-l10n
  # lupdate and lrelease: the program's own catalogues.
  qt6-l10n-tools
  libgl-dev libxkbcommon-dev libxcb1-dev libxcb-damage0-dev
  libbenchmark-dev
  # DejaVu Sans Condensed, the unit lists' face, comes with the extra set.
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool xclip imagemagick x11-utils
  # The contrast test takes a dark palette from qt6ct's "darker" scheme.
  qt6ct
  openbox dbus dbus-bin at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
  # bench/keystroke_outside.py times keys from outside through XTest and XDamage.
  python3-xlib
  # The screen reader the orca_transcript test listens with.
  orca
  weston qt6-wayland
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file lintian mandoc man-db
  # The unit_sizes test measures every unit against GNU units' definitions.
  units
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
