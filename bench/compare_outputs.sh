#!/usr/bin/env bash
# Byte comparison of two builds of the batch tool: both run on the same printouts with every
# format and with --split, and every file written is compared with cmp. The printouts are the
# samples in examples/ and whatever files are given. HTML files whose bytes differ are compared
# as an HTML5 parser reads them (bench/html_same.py: title, text and each character's style), when
# python3 with html5lib is there: their markup may change, what they show may not.
#   bench/compare_outputs.sh OLD_CLI NEW_CLI [printout ...]
# Prints one line per printout and exits 1 when any file differs or exists on one side only.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python=
for p in /usr/bin/python3 python3; do
  if "$p" -c 'import html5lib' 2>/dev/null; then python=$p; break; fi
done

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
    read_same=0
    same=1
    cmp -s "$work/old.list" "$work/new.list" || { echo "  output lists differ"; same=0; }
    for file in "$work"/old/*; do
      name=$(basename "$file")
      files=$((files + 1))
      rm -f "$work/html.diff"
      if cmp -s "$file" "$work/new/$name"; then
        continue
      elif [[ $name == *.HTML && -n $python && -f $work/new/$name ]] &&
        "$python" bench/html_same.py "$file" "$work/new/$name" >"$work/html.diff"; then
        read_same=$((read_same + 1))
      else
        echo "  differs: $name $(cat "$work/html.diff" 2>/dev/null)"
        same=0
      fi
    done
    [ "$(ls "$work/old" | wc -l)" = "$(ls "$work/new" | wc -l)" ] || { echo "  file sets differ"; same=0; }
    bytes=$(du -sb "$work/old" | cut -f1)
    if [ $same = 1 ]; then
      note=
      ((read_same)) && note=" ($read_same HTML files the same as a parser reads them, not byte for byte)"
      echo "identical: $input ${split:-(views)}: $files files, $bytes bytes$note"
    else
      echo "DIFFERENT: $input ${split:-(views)}"
      failed=1
    fi
  done
done
exit $failed
