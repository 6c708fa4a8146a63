#!/usr/bin/env bash
# Times `auswerten-cli --compare` on generated pairs of printouts (bench/printouts.sh named). Every
# figure is the median of RUNS runs (default 3), printed beside its baseline:
#   - two 1,000,000-line printouts with 600 block changes (150 macros with a changed line, 150
#     objects renamed, 150 modules removed with their objects and macros, 150 modules whose
#     header lines are gone, so their objects stand under the module before): `--compare --brief`
#     against one formatting run of the old printout (txt views) and `git diff --histogram` of the
#     pair; targets <= 2x the run, faster than git, peak <= 200 MiB. The line counts of `diff -u`
#     and `git diff --histogram` beside the entries of --brief;
#   - one macro of 100,000 lines, every line changed; a macro of 100,000 lines of ten repeated
#     statements against a shuffled copy; one macro of 500,000 different lines against a shuffled
#     copy: the report (not --brief), targets < 10 s and < 500 MiB each.
# Needs GNU time (/usr/bin/time, Debian package "time") and git.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
runs=${RUNS:-3}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli >/dev/null
cli="$build/auswerten-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bench/printouts.sh named 1000000 >"$work/alt.txt"
# Every 104th module block changes, in turn in one of four ways.
awk 'BEGIN { blk = -1 }
  /^Modul: / { blk++ }
  {
    if (blk > 0 && blk % 104 == 0) {
      k = (blk / 104) % 4
      if (k == 0 && /^  WARTE 5/) { print "  WARTE 7"; next }
      if (k == 1 && /^Objekt: /) sub(/Licht_K/, "Lampe_K")
      if (k == 2) next
      if (k == 3 && (/^Modul: / || /^Typ: Schaltaktor/ || /^Adresse: /)) next
    }
    print
  }' "$work/alt.txt" >"$work/neu.txt"

macro() {  # macro NAME: a printout with one macro, its lines from stdin
  printf 'Projektdruck\nLISTE MODULE\nModul: KM1 Keller\nObjekt: Licht1 Decke\nMakro: %s\n' "$1"
  cat
}
seq 100000 | awk '{ print "  Wert" $1 " := EIN" }' | macro Gross >"$work/alle-alt.txt"
seq 100000 | awk '{ print "  Wert" $1 " := AUS" }' | macro Gross >"$work/alle-neu.txt"
seq 100000 | awk '{ print "  ZEILE" ($1 % 10) }' >"$work/gleich"
macro Gleich <"$work/gleich" >"$work/gleich-alt.txt"
shuf --random-source=<(yes) "$work/gleich" | macro Gleich >"$work/gleich-neu.txt"
seq 500000 | awk '{ print "  Wert" $1 " := EIN" }' >"$work/gross"
macro Riesig <"$work/gross" >"$work/gross-alt.txt"
shuf --random-source=<(yes) "$work/gross" | macro Riesig >"$work/gross-neu.txt"

median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# median seconds and median peak KiB of a command, over $runs runs; exit codes 0 and 1 are fine
measure() {
  local times=() peaks=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/aus"
    /usr/bin/time -f "%e %M" -o "$work/zeit" "$@" >/dev/null || [ $? -eq 1 ]
    read -r s k < <(tail -1 "$work/zeit")
    times+=("$s")
    peaks+=("$k")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)"
}
mib() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

read -r t_cmp k_cmp < <(measure "$cli" --compare --brief "$work/alt.txt" "$work/neu.txt")
read -r t_run _ < <(measure "$cli" --out "$work/aus" "$work/alt.txt")
read -r t_git _ < <(measure git diff --no-index --histogram "$work/alt.txt" "$work/neu.txt")
eintraege=$("$cli" --compare --brief "$work/alt.txt" "$work/neu.txt" | wc -l || true)
zeilen_diff=$(diff -u "$work/alt.txt" "$work/neu.txt" | wc -l || true)
zeilen_git=$(git diff --no-index --histogram "$work/alt.txt" "$work/neu.txt" | wc -l || true)
echo "1M lines, 600 block changes: --compare --brief $t_cmp s, $(mib "$k_cmp") MiB peak;" \
  "formatting run $t_run s (ratio $(ratio "$t_cmp" "$t_run"), target <= 2);" \
  "git diff --histogram $t_git s (ratio $(ratio "$t_cmp" "$t_git"), target < 1)"
echo "  lines printed: --brief $eintraege, diff -u $zeilen_diff, git diff --histogram $zeilen_git"
for paar in alle gleich gross; do
  read -r t k < <(measure "$cli" --compare "$work/$paar-alt.txt" "$work/$paar-neu.txt")
  kopf=$("$cli" --compare "$work/$paar-alt.txt" "$work/$paar-neu.txt" | sed -n '/^ge/p' | head -1 || true)
  echo "$paar: $t s, $(mib "$k") MiB peak (targets < 10 s, < 500 MiB): $kopf"
done
