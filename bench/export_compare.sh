#!/usr/bin/env bash
# RTF and HTML export of a 100,000-line listing: ours beside Debian's highlight, in one run on the
# same file, highlight with a language file holding the same word lists (export_macro.lang).
# Usage: bench/export_compare.sh   (builds export_bench in build-bench/ when needed)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${AUSWERTEN_BENCH_BUILD:-build-bench}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DAUSWERTEN_BENCH=ON -DBUILD_TESTING=OFF \
    -DAUSWERTEN_CORE_ONLY=ON >/dev/null
fi
cmake --build "$build" -j2 --target export_bench >/dev/null

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$build/bench/export_bench" "$arbeit/listing.txt" "$arbeit"

if ! command -v highlight >/dev/null; then
  echo "highlight: not installed (apt-get install highlight)"
  exit 0
fi
sprache="$PWD/bench/export_macro.lang"
for format in rtf html; do
  beste=
  for lauf in 1 2 3; do
    start=$(date +%s.%N)
    highlight --config-file="$sprache" -S export_macro -i "$arbeit/listing.txt" -O "$format" \
      -o "$arbeit/highlight.$format"
    ende=$(date +%s.%N)
    dauer=$(echo "$ende - $start" | bc -l)
    if [ -z "$beste" ] || [ "$(echo "$dauer < $beste" | bc -l)" = 1 ]; then beste=$dauer; fi
  done
  printf 'highlight %-5s %.3f s\n' "${format^^}:" "$beste"
done
