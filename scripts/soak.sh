#!/usr/bin/env bash
# The store and the parsers under heavier load than the test suite gives them; not run
# in CI. Prints the figures that docs/reliability.md records.
#   scripts/soak.sh [MINUTES]   (default 25: the whole run, fuzzing takes what is left)
#   scripts/soak.sh 0           the long run: no time limit, every fuzz target makes its
#                               full count of executions (the store targets take hours)
# SOAK_FUZZ_RUNS sets that count (default 10 million), SOAK_FUZZ_TARGETS the targets
# (default: all four), SOAK_WRITES and SOAK_KILL_ROUNDS the first two parts' sizes.
#
# 1. 8 writer processes x 500 writes each into one store at once, a reader parsing the
#    file throughout: every value must be there, and no read may meet a torn file (one
#    with a line that does not parse, or without its final line end).
# 2. Writers killed with SIGKILL in mid-write, at least 100 times, while 2 readers parse
#    the file: no torn read, and each value holds its last acknowledged write or the one
#    under way.
# 3. Each fuzz target up to its count of executions, the slow ones within the time left.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-25}"
deadline=$(($(date +%s) + minutes * 60))
writers=8
writes=${SOAK_WRITES:-500}
kill_rounds=${SOAK_KILL_ROUNDS:-34} # 3 writers killed each round
fuzz_runs=${SOAK_FUZZ_RUNS:-10000000}
read -r -a targets <<<"${SOAK_FUZZ_TARGETS:-number_text batch_line store_reader store_roundtrip}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target store_writer >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DUC_FUZZ=ON >/dev/null
cmake --build build-fuzz >/dev/null
writer="$PWD/build/tests/store_writer"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The store lives on the real disk, as the user's does.
export XDG_CONFIG_HOME="$work/config"

# Starts a reader that parses the store file until its stdin closes.
start_reader() {
  local name=$1
  mkfifo "$work/$name.in"
  "$writer" watch <"$work/$name.in" >"$work/$name.out" &
  eval "${name}_pid=$!"
  exec {fd}>"$work/$name.in"
  eval "${name}_fd=$fd"
}
# Stops a reader and adds its number of reads to $reads; fails on a torn read.
stop_reader() {
  local name=$1 fd pid
  eval "fd=\$${name}_fd pid=\$${name}_pid"
  exec {fd}>&-
  wait "$pid" || true
  if ! grep -Eq '^[0-9]+$' "$work/$name.out"; then
    echo "TORN READ: $(cat "$work/$name.out")" >&2
    exit 1
  fi
  reads=$((reads + $(cat "$work/$name.out")))
}

echo "== $writers writers x $writes writes"
start_reader r0
start=$(date +%s%N)
pids=()
for w in $(seq 1 "$writers"); do
  "$writer" distinct "W$w" "$writes" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
elapsed=$((($(date +%s%N) - start) / 1000000))
reads=0
stop_reader r0
lost=0
for w in $(seq 1 "$writers"); do
  lost=$((lost + $("$writer" check "W$w" "$writes")))
done
echo "writes: $((writers * writes)) in $elapsed ms, lost: $lost, reads meanwhile: $reads, torn: 0"
[ "$lost" -eq 0 ] || exit 1

echo "== writers killed in mid-write"
rm -rf "$XDG_CONFIG_HOME"
start_reader r1
start_reader r2
kills=0
bad=0
for round in $(seq 1 "$kill_rounds"); do
  pids=()
  for w in 0 1 2; do
    "$writer" write "K$w" 0 >/dev/null
    rm -f "$work/ack$w"
    "$writer" loop "K$w" "$work/ack$w" &
    pids+=($!)
  done
  for w in 0 1 2; do
    sleep "0.0$((RANDOM % 90 + 10))"
    kill -KILL "${pids[$w]}"
    wait "${pids[$w]}" 2>/dev/null || true
    kills=$((kills + 1))
  done
  for w in 0 1 2; do
    ack=$(tr -d ' \n' <"$work/ack$w" 2>/dev/null || true)
    ack=$((10#${ack:-0}))
    stored=$("$writer" read "K$w")
    if [ "$stored" != "$ack" ] && [ "$stored" != "$((ack + 1))" ]; then
      echo "K$w: stored $stored, acknowledged $ack" >&2
      bad=$((bad + 1))
    fi
  done
done
reads=0
# The later reader holds the earlier one's pipe too: stop it first.
stop_reader r2
stop_reader r1
echo "kills: $kills, values not as acknowledged: $bad, reads meanwhile: $reads, torn: 0"
[ "$bad" -eq 0 ] || exit 1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The fast targets first; the store's own go last and share the time that is left.
short=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  limit=()
  if [ "$minutes" -gt 0 ]; then
    left=$((deadline - $(date +%s)))
    share=$((left / (${#targets[@]} - i)))
    [ "$share" -gt 0 ] || share=1
    limit=(-max_total_time="$share")
    echo "== fuzz_$target: up to $fuzz_runs runs or ${share}s"
  else
    echo "== fuzz_$target: $fuzz_runs runs"
  fi
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus" "fuzz/regressions/$target"
  start=$(date +%s)
  build-fuzz/fuzz/fuzz_$target -runs="$fuzz_runs" "${limit[@]}" -max_len=4096 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="fuzz/regressions/$target/" "$corpus" "fuzz/corpus/$target" \
    2>"$work/fuzz.log" || { tail -n 40 "$work/fuzz.log"; exit 1; }
  seconds=$(($(date +%s) - start))
  runs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$work/fuzz.log" | grep -Eo '[0-9]+$')
  echo "executions: $runs in ${seconds}s ($((runs / (seconds > 0 ? seconds : 1)))/s)," \
    "corpus: $(find "$corpus" -type f | wc -l) inputs"
  [ "$runs" -ge "$fuzz_runs" ] || short=$((short + 1))
done
if [ "$short" -gt 0 ]; then
  echo "soak passed; $short fuzz target(s) stopped short of $fuzz_runs runs (time limit)"
else
  echo "soak passed; every fuzz target made $fuzz_runs runs"
fi
