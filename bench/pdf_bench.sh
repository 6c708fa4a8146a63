#!/usr/bin/env bash
# Times the batch tool on a 500-page PDF printout (scripts/make-pdfs --pages 500) and on the text
# read from it (the tool's own M_QuellMemo.TXT), so the difference is the cost of reading the PDF:
# wall time, CPU time and peak memory, best of three runs each. Target: reading under 2 s.
# The window side: build with -DAUSWERTEN_BENCH=ON and run `gui_bench PDF` for the largest gap
# between two turns of the event loop while the PDF is opened.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
pages=${1:-500}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli >/dev/null
cli=$build/auswerten-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scripts/make-pdfs --pages "$pages" "$work/druck.pdf" 2>/dev/null
"$cli" --out "$work/text" "$work/druck.pdf" >/dev/null
cp "$work/text/M_QuellMemo.TXT" "$work/druck.txt"
echo "input: $pages pages, $(($(stat -c %s "$work/druck.pdf") / 1000)) kB PDF, $(wc -l <"$work/druck.txt") lines"

# "wall cpu peak-MB" of one run.
measure() {
  rm -rf "$work/aus"
  /usr/bin/time -f "%e %U %S %M" -o "$work/zeit.txt" "$cli" --out "$work/aus" "$1" >/dev/null
  awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 / 1024 }' "$work/zeit.txt"
}
best_of() {
  local best="" line
  for _ in 1 2 3; do
    line=$(measure "$1")
    if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then best=$line; fi
  done
  echo "$best"
}
read -r p_s p_cpu p_mb <<<"$(best_of "$work/druck.pdf")"
read -r t_s t_cpu t_mb <<<"$(best_of "$work/druck.txt")"
echo "PDF:  ${p_s} s wall, ${p_cpu} s CPU, ${p_mb} MB peak"
echo "text: ${t_s} s wall, ${t_cpu} s CPU, ${t_mb} MB peak"
awk -v a="$p_s" -v b="$t_s" -v c="$p_cpu" -v d="$t_cpu" \
  'BEGIN { printf "reading the PDF: %.2f s wall, %.2f s CPU\n", a - b, c - d }'
