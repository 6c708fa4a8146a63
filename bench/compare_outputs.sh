#!/usr/bin/env bash
# Byte comparison of two builds of the batch tool: both run on the same printouts with every
# format and with --split, and every file written is compared with cmp. The printouts are the
# samples in examples/ and whatever files are given.
#   bench/compare_outputs.sh OLD_CLI NEW_CLI [printout ...]
# Prints one line per printout and exits 1 when any file differs or exists on one side only.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for input in examples/*.txt "$@"; do
  for split in "" "--split"; do
    rm -rf "$work/old" "$work/new"
    "$old" --out "$work/old" --format txt,html,rtf $split "$input" >"$work/old.out"
    "$new" --out "$work/new" --format txt,html,rtf $split "$input" >"$work/new.out"
    # The lists of written files name the folder; compare them without it.
    sed "s|$work/old|X|" "$work/old.out" >"$work/old.list"
    sed "s|$work/new|X|" "$work/new.out" >"$work/new.list"
    files=0
    same=1
    cmp -s "$work/old.list" "$work/new.list" || { echo "  output lists differ"; same=0; }
    for file in "$work"/old/*; do
      name=$(basename "$file")
      files=$((files + 1))
      if ! cmp -s "$file" "$work/new/$name"; then
        echo "  differs: $name"
        same=0
      fi
    done
    [ "$(ls "$work/old" | wc -l)" = "$(ls "$work/new" | wc -l)" ] || { echo "  file sets differ"; same=0; }
    bytes=$(du -sb "$work/old" | cut -f1)
    if [ $same = 1 ]; then
      echo "identical: $input ${split:-(views)}: $files files, $bytes bytes"
    else
      echo "DIFFERENT: $input ${split:-(views)}"
      failed=1
    fi
  done
done
exit $failed
