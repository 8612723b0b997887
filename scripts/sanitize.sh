#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it headless. A leak reported in our code fails it; see tests/sanitizers/lsan.supp
# for the system libraries that are let off.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUC_SANITIZE=ON \
  -DUC_BUILD_BENCH=OFF -DUC_WERROR=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
# Under Wayland, Qt loads Mesa's EGL driver at start although the window draws through
# shared memory only. The driver leaks once and is unloaded before the leak check, so
# no suppression can name it; the sanitized Wayland runs go without it.
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -E 'debian_package' "$@"
