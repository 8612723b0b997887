#!/usr/bin/env bash
# Builds a static Qt for Windows (x86_64, mingw-w64 posix threads) from Debian's own
# qt6-base source, the same 6.4.2 that the Linux build uses, once into a cache folder.
# A later run finds the finished tree by its stamp file and returns at once.
set -euo pipefail

QT_PREFIX=${QUC_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/unitconverter/qt6-static-mingw}
STAMP="$QT_PREFIX/.built"
if [ -f "$STAMP" ]; then
  echo "Static Qt for Windows: $QT_PREFIX"
  exit 0
fi

here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh"

# The work tree sits beside the result and goes only once the install is done, so a run
# that stops half-way (it is a long build) resumes where it stopped.
work="$QT_PREFIX.work"
mkdir -p "$work"
cd "$work"

# Debian's own source for the qt6-base that is installed, fetched through a deb-src line
# for the same archive that apt already uses.
if [ ! -d qtbase ]; then
  "$here/enable-deb-src.sh"
  apt-get source --download-only qt6-base >/dev/null
  dpkg-source -x --skip-patches qt6-base_*.dsc qtbase.tmp >/dev/null
  mv qtbase.tmp qtbase
fi

# The same toolchain file as the program's cross build uses.
toolchain="$here/mingw-toolchain.cmake"

# The host Qt's CMake packages live under the multiarch folder, not under
# $QT_HOST_PATH/lib/cmake where a cross-build looks by default.
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

mkdir -p build
cd build
if [ ! -f build.ninja ]; then
  # Only what the program and its tests use: Widgets, Gui, Core, Test. Debian's source
  # leaves out wintab, so tablet events go; the host tools (moc, rcc, uic) are the
  # installed Linux ones.
  ../qtbase/configure -prefix "$QT_PREFIX" -static -release -optimize-size \
    -xplatform win32-g++ -qt-host-path /usr \
    -no-opengl -no-dbus -no-icu -nomake examples -nomake tests \
    -no-feature-sql -no-feature-network -no-feature-printsupport \
    -no-feature-tabletevent -no-feature-concurrent -no-feature-xml \
    -qt-zlib -qt-libpng -qt-freetype -qt-pcre -qt-harfbuzz -no-libjpeg \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DFEATURE_tabletevent=OFF \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
fi
cmake --build . --parallel "${QUC_JOBS:-$(nproc)}"
cmake --install .
touch "$STAMP"
cd /
rm -rf "$work"
echo "Static Qt for Windows: $QT_PREFIX"
