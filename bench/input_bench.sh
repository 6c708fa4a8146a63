#!/usr/bin/env bash
# Inputs that never end or hold no text: how long the batch tool takes to refuse them and its peak
# memory. /dev/zero and /dev/urandom are devices (refused when opened), a FIFO fed NUL bytes for
# ever, standard input from /dev/zero and a sparse 8 GiB file of NUL bytes are judged by their
# first 64 KiB. Target: each refused within 1 s, under 200 MiB.
#   bench/input_bench.sh [OTHER_CLI]   also measures another build (an older one runs out of
#                                       memory or time: it is stopped after 20 s at 2 GiB)
# Needs GNU time (/usr/bin/time, Debian package "time").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli >/dev/null
tools=("$build/auswerten-cli")
[ $# -gt 0 ] && tools+=("$1")
work=$(mktemp -d)
writer=
trap 'if [ -n "$writer" ]; then kill "$writer" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
truncate -s 8G "$work/null.txt"
mkfifo "$work/fifo.txt"

# seconds, peak MiB and the exit code of one run; stdin from $2
measure() {
  local tool=$1 ein=$2 eingabe=$3
  /usr/bin/time -f '%e %M' -o "$work/time" timeout 20 prlimit --as=$((2 << 30)) \
    "$tool" --out "$work/aus" "$eingabe" <"$ein" >/dev/null 2>"$work/err" && code=0 || code=$?
  read -r s kib < <(tail -n 1 "$work/time") || true
  printf '%6s s %6s MiB  exit %3s  %s\n' "$s" "$((kib / 1024))" "$code" "$(head -c 100 "$work/err" | tr '\n' ' ')"
}

for tool in "${tools[@]}"; do
  echo "== $tool"
  for fall in /dev/zero /dev/urandom fifo stdin null.txt; do
    printf '%-12s ' "$fall"
    case $fall in
      fifo)
        (exec >"$work/fifo.txt"; cat /dev/zero) 2>/dev/null &
        writer=$!
        measure "$tool" /dev/null "$work/fifo.txt"
        kill "$writer" 2>/dev/null || true
        wait "$writer" 2>/dev/null || true
        writer= ;;
      stdin) measure "$tool" /dev/zero - ;;
      null.txt) measure "$tool" /dev/null "$work/null.txt" ;;
      *) measure "$tool" /dev/null "$fall" ;;
    esac
  done
done
