#!/usr/bin/env bash
# Times the batch tool on generated printouts (bench/printouts.sh): the formatting run and the
# text export of all eight views. Every figure is the median of RUNS runs (default 5), printed
# beside its baseline and the ratio:
#   - 1,000,000 lines: wall time against `cat input input input input > file` in the same run,
#     and peak memory; the same for 1,000,000 lines whose modules, objects and macros have names
#     of their own (the first printout repeats its names, so every fifth line is a finding);
#   - 4,000,000 lines: time against the 1,000,000-line time, peak memory against the input plus
#     twice the largest view;
#   - 1,000,000 lines of macros nested 300 deep (text views), and 200,000 nested WENN without
#     ENDEWENN (all three formats): peak memory against the input and the largest view.
# Targets: 1M <= 0.35 s and <= 8x cat, <= 200 MiB; 4M <= 4.5x the 1M time, peak <= input + 2x the
# largest view; deep nesting <= 1 GiB.
#   bench/cli_bench.sh [OTHER_CLI]   also measures another build (e.g. an older one) for comparison,
#                                    and prints this build's named and umlauts 1M times against it;
#                                    the change-over page's target (at most 10 % slower on both
#                                    against the same code whose run skips the page) is measured so,
#                                    with such a build as OTHER_CLI (bench/NOTES.md says how)
# Needs GNU time (/usr/bin/time, Debian package "time").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
runs=${RUNS:-5}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli >/dev/null
tools=("$build/auswerten-cli")
[ $# -gt 0 ] && tools+=("$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bench/printouts.sh listing 1000000 >"$work/1m.txt"
bench/printouts.sh named 1000000 >"$work/1m-named.txt"
bench/printouts.sh umlauts 1000000 >"$work/1m-umlauts.txt"
bench/printouts.sh listing 4000000 >"$work/4m.txt"
bench/printouts.sh deep 1000000 >"$work/deep.txt"
bench/printouts.sh unclosed 200000 >"$work/unclosed.txt"

mib() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# median seconds and median peak KiB of a command, over $runs runs
measure() {
  local times=() peaks=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/aus"
    # the wall time to the millisecond (time's own is in hundredths): the change-over page's
    # target is a ratio of times near 0.2 s
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/zeit" "$@" >/dev/null
    t1=$(date +%s%N)
    read -r k <"$work/zeit"
    s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    times+=("$s")
    peaks+=("$k")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)"
}

# the size of the largest file of the last run's text export
largest_file() { find "$work/aus" -type f -printf '%s\n' | sort -g | tail -1; }

read -r cat_s _ < <(measure sh -c "cat '$work/1m.txt' '$work/1m.txt' '$work/1m.txt' '$work/1m.txt' >'$work/cat.out'")
rm -f "$work/cat.out"
echo "inputs: 1M $(mib "$(stat -c %s "$work/1m.txt")") MiB, 4M $(mib "$(stat -c %s "$work/4m.txt")") MiB," \
  "deep $(mib "$(stat -c %s "$work/deep.txt")") MiB, unclosed $(mib "$(stat -c %s "$work/unclosed.txt")") MiB;" \
  "$runs runs each, medians"
echo "baseline: cat input x4 > file: ${cat_s} s"

declare -A named_s umlauts_s
for cli in "${tools[@]}"; do
  echo "== $cli"
  read -r s1 k1 < <(measure "$cli" --out "$work/aus" "$work/1m.txt")
  echo "1M lines: ${s1} s = $(awk -v a="$s1" -v b="$cat_s" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.01) }')x cat" \
    "(target <= 0.35 s, <= 8x); peak $(mib $((k1 * 1024))) MiB (target <= 200)"
  read -r sn kn < <(measure "$cli" --out "$work/aus" "$work/1m-named.txt")
  echo "1M lines with names of their own (next to no findings): ${sn} s; peak $(mib $((kn * 1024))) MiB"
  named_s[$cli]=$sn
  read -r sm km < <(measure "$cli" --out "$work/aus" "$work/1m-umlauts.txt")
  echo "1M lines, every other object name with an umlaut and two uses: ${sm} s; peak $(mib $((km * 1024))) MiB"
  umlauts_s[$cli]=$sm
  read -r s4 k4 < <(measure "$cli" --out "$work/aus" "$work/4m.txt")
  largest=$(largest_file)
  limit=$(($(stat -c %s "$work/4m.txt") + 2 * largest))
  echo "4M lines: ${s4} s = $(awk -v a="$s4" -v b="$s1" 'BEGIN { printf "%.2f", a / b }')x the 1M time" \
    "(target <= 4.5); peak $(mib $((k4 * 1024))) MiB against input + 2x largest view $(mib "$limit") MiB"
  read -r sd kd < <(measure "$cli" --out "$work/aus" "$work/deep.txt")
  echo "deep nesting 1M lines: ${sd} s; peak $(mib $((kd * 1024))) MiB (target <= 1024);" \
    "largest view $(mib "$(largest_file)") MiB, all files $(mib "$(du -sb "$work/aus" | cut -f1)") MiB"
  read -r su ku < <(measure "$cli" --out "$work/aus" --format txt,html,rtf "$work/unclosed.txt")
  echo "unclosed WENN 200k lines, txt+html+rtf: ${su} s; peak $(mib $((ku * 1024))) MiB; input" \
    "$(mib "$(stat -c %s "$work/unclosed.txt")") MiB, largest view $(mib "$(largest_file)") MiB," \
    "all files $(mib "$(du -sb "$work/aus" | cut -f1)") MiB"
done
if [ ${#tools[@]} -gt 1 ]; then
  against() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", (b > 0 ? 100 * (a / b - 1) : 0) }'; }
  echo "== ${tools[0]} against ${tools[1]}:" \
    "1M named $(against "${named_s[${tools[0]}]}" "${named_s[${tools[1]}]}")," \
    "1M umlauts $(against "${umlauts_s[${tools[0]}]}" "${umlauts_s[${tools[1]}]}")" \
    "(change-over page against a build without it: target <= +10 % on both)"
fi
