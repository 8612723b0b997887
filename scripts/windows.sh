#!/usr/bin/env bash
# The Windows build, cross-compiled here: builds (once, cached) a static Qt for Windows,
# then unitconverter.exe and unitconverter-cli.exe into build-windows/, each one file
# linked whole with its icon and version, packs a zip and an NSIS installer, and runs
# the Windows tests under Wine (in a private prefix under build-windows/, with Xvfb for
# the window). The Qt build alone takes about half an hour on two cores, once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=$root/build-windows
host=$build/host-tools
QT_PREFIX=${QUC_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/unitconverter/qt6-static-mingw}
export QUC_WINDOWS_QT=$QT_PREFIX
stamp() { date -u +%s; }
took() { echo "$(( $(stamp) - $1 )) s"; }

scripts/install-deps.sh
scripts/windows/install-deps.sh

t=$(stamp)
scripts/windows/build-qt.sh
echo "== static Qt for Windows: $(took "$t")"

# The artwork packer runs during the build: a program of this machine.
t=$(stamp)
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUC_BUILD_TESTS=OFF \
  -DUC_BUILD_BENCH=OFF >/dev/null
nice cmake --build "$host" --target pack_artwork >/dev/null

host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
"$QT_PREFIX/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
  -DUC_HOST_PACK_ARTWORK="$host/src/ui/main/pack_artwork" \
  -DUC_WERROR=ON -DUC_BUILD_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh;$build/wine" >/dev/null
nice cmake --build "$build"
echo "== programs and tests built: $(took "$t")"

t=$(stamp)
(cd "$build" && cpack >/dev/null)
ls -l "$build"/unitconverter.exe "$build"/unitconverter-cli.exe "$build"/*.zip "$build"/*-windows-x64.exe
echo "== packed: $(took "$t")"

# The tests: a display for the window unless one is given, and the private prefix.
t=$(stamp)
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"' EXIT
  export DISPLAY=":$n"
  sleep 1
fi
# A new prefix each run: nothing a former run left in its registry can decide a test,
# and a prefix made before Wine's 32-bit half was installed does not linger.
rm -rf "$build/wine"
"$root/scripts/windows/wine-run.sh" "$build/wine" cmd /c exit 0
(cd "$build" && ctest --output-on-failure --timeout 300)
echo "== tests under Wine: $(took "$t")"

# The installer, installed and uninstalled in a prefix of its own.
t=$(stamp)
tests/windows/check_installer_wine.sh "$build"/quillmore-unit-converter-*-windows-x64.exe \
  "$build/wine-installer" "$root/scripts/windows/wine-run.sh"
echo "== installer under Wine: $(took "$t")"
