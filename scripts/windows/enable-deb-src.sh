#!/usr/bin/env bash
# apt-get source needs a deb-src entry; this adds one beside each Debian deb entry,
# once, without touching the entries that are there.
set -euo pipefail
list=/etc/apt/sources.list.d/unitconverter-src.sources
if [ -f "$list" ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
$SUDO apt-get update -qq
