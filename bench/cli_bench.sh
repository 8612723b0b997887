#!/usr/bin/env bash
# Times the command-line converter: one-shot runs against GNU units in the same run,
# and the throughput of --batch on one million lines.
#   bench/cli_bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cli="$(realpath "$build/src/cli/unitconverter-cli")"

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v units >/dev/null || need+=(units)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq && $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" LC_ALL=ru_RU.UTF-8

echo "== one-shot conversion"
hyperfine --warmup 20 --runs 300 -N \
  "$cli 1 Метр Дюйм" \
  "units -t '1 m' inch" \
  --export-markdown "$work/oneshot.md" >/dev/null
cat "$work/oneshot.md"

echo
echo "== --batch, one million lines"
lines="$work/lines.tsv"
awk 'BEGIN {
  split("Метр|Миллиметр|Дюйм|Фут|Ярд|Верста [русская]|Аршин [русский]|Калибр", u, "|");
  for (i = 0; i < 1000000; i++)
    printf "mtLenght\t%d,%d\t%s\t%s\n", i % 1000, i % 7, u[i % 8 + 1], u[(i * 3) % 8 + 1];
}' > "$lines"
start=$(date +%s.%N)
"$cli" --batch < "$lines" > "$work/out.txt"
end=$(date +%s.%N)
count=$(wc -l < "$work/out.txt")
awk -v s="$start" -v e="$end" -v n="$count" \
  'BEGIN { printf "%d lines in %.3f s: %.2f million conversions per second\n", n, e - s, n / (e - s) / 1e6 }'
/usr/bin/time -f "peak memory: %M KiB" "$cli" --batch < "$lines" > /dev/null
