#!/usr/bin/env bash
# Times the command-line converter: one-shot runs against GNU units in the same run,
# and the throughput of --batch on one million lines.
#   bench/cli_bench.sh [build-dir]
# Goals: a one-shot run at most 0.6 times GNU units' one-shot run, and at least three
# million lines per second in --batch.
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
  --export-markdown "$work/oneshot.md" --export-json "$work/oneshot.json" >/dev/null
cat "$work/oneshot.md"
python3 - "$work/oneshot.json" <<'PY'
import json, sys
ours, theirs = (r["median"] for r in json.load(open(sys.argv[1]))["results"])
print(f"one-shot median: {ours * 1e3:.2f} ms against GNU units {theirs * 1e3:.2f} ms, "
      f"ratio {ours / theirs:.2f} (goal <= 0.60)")
PY

echo
echo "== --batch, one million lines, five runs"
lines="$work/lines.tsv"
awk 'BEGIN {
  split("Метр|Миллиметр|Дюйм|Фут|Ярд|Верста [русская]|Аршин [русский]|Калибр", u, "|");
  for (i = 0; i < 1000000; i++)
    printf "mtLenght\t%d,%d\t%s\t%s\n", i % 1000, i % 7, u[i % 8 + 1], u[(i * 3) % 8 + 1];
}' > "$lines"
rates=()
for run in 1 2 3 4 5; do
  start=$(date +%s.%N)
  "$cli" --batch < "$lines" > "$work/out.txt"
  end=$(date +%s.%N)
  count=$(wc -l < "$work/out.txt")
  rates+=("$(awk -v s="$start" -v e="$end" -v n="$count" 'BEGIN { printf "%.2f", n / (e - s) / 1e6 }')")
done
printf '%s\n' "${rates[@]}" | sort -n | awk '
  { r[NR] = $1 }
  END { printf "batch rate: median %.2f million lines per second (runs from %.2f to %.2f; goal >= 3)\n",
               r[int((NR + 1) / 2)], r[1], r[NR] }'
/usr/bin/time -f "peak memory: %M KiB" "$cli" --batch < "$lines" > /dev/null
