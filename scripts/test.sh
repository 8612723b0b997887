#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUC_WERROR=ON >/dev/null
cmake --build build
cd build
# The suite's runs choose their own languages: the Russian runs expect the language that
# a locale without Russian or English gives, and the English runs set theirs. The
# caller's own list of languages stays out.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 "$@"
