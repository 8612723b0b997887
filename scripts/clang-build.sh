#!/usr/bin/env bash
# Builds the program and its whole test suite with clang++, warnings as errors, and runs
# the suite headless: the second compiler's warnings and its code generation are held to
# the same bar as GCC's. The build folder is its own, beside the others.
#   scripts/clang-build.sh [CTEST-ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DUC_WERROR=ON -DUC_BUILD_BENCH=OFF >/dev/null
cmake --build build-clang
cd build-clang
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 "$@"
