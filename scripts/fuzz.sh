#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time.
#   scripts/fuzz.sh [SECONDS-PER-TARGET]   (default 60)
# New interesting inputs stay in the build folder; a crash is written to
# fuzz/regressions/<target>/, where the ordinary test build replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DUC_FUZZ=ON -DUC_WERROR=ON >/dev/null
cmake --build build-fuzz

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in store_reader store_roundtrip number_text batch_line; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus" "fuzz/regressions/$target"
  echo "== fuzz_$target for ${seconds}s"
  if ! build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="fuzz/regressions/$target/" \
      "$corpus" "fuzz/corpus/$target" 2>"build-fuzz/fuzz_$target.log"; then
    status=1
    tail -n 40 "build-fuzz/fuzz_$target.log"
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "build-fuzz/fuzz_$target.log" || true
done
exit $status
