#!/usr/bin/env bash
# Byte comparison of two builds of the batch tool: both run on the same printouts with every
# format and with --split, and every file written is compared with cmp. The printouts are the
# samples in examples/ and whatever files are given.
#   bench/compare_outputs.sh OLD_CLI NEW_CLI [printout ...]
# Prints one line per printout and exits 1 when any file differs or exists on one side only.
set -euo pipefail
cd "$(dirname "$0")/.."
alt=$1
neu=$2
shift 2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler=0
for eingabe in examples/*.txt "$@"; do
  for split in "" "--split"; do
    rm -rf "$arbeit/alt" "$arbeit/neu"
    "$alt" --out "$arbeit/alt" --format txt,html,rtf $split "$eingabe" >"$arbeit/alt.out"
    "$neu" --out "$arbeit/neu" --format txt,html,rtf $split "$eingabe" >"$arbeit/neu.out"
    # The lists of written files name the folder; compare them without it.
    sed "s|$arbeit/alt|X|" "$arbeit/alt.out" >"$arbeit/alt.liste"
    sed "s|$arbeit/neu|X|" "$arbeit/neu.out" >"$arbeit/neu.liste"
    dateien=0
    gleich=1
    cmp -s "$arbeit/alt.liste" "$arbeit/neu.liste" || { echo "  output lists differ"; gleich=0; }
    for datei in "$arbeit"/alt/*; do
      name=$(basename "$datei")
      dateien=$((dateien + 1))
      if ! cmp -s "$datei" "$arbeit/neu/$name"; then
        echo "  differs: $name"
        gleich=0
      fi
    done
    [ "$(ls "$arbeit/alt" | wc -l)" = "$(ls "$arbeit/neu" | wc -l)" ] || { echo "  file sets differ"; gleich=0; }
    bytes=$(du -sb "$arbeit/alt" | cut -f1)
    if [ $gleich = 1 ]; then
      echo "identical: $eingabe ${split:-(views)}: $dateien files, $bytes bytes"
    else
      echo "DIFFERENT: $eingabe ${split:-(views)}"
      fehler=1
    fi
  done
done
exit $fehler
