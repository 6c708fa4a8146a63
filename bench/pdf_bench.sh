#!/usr/bin/env bash
# Times the batch tool on a 500-page PDF printout (scripts/make-pdfs --pages 500) and on the text
# read from it (the tool's own M_QuellMemo.TXT), so the difference is the cost of reading the PDF:
# wall time, CPU time and peak memory, best of three runs each. Target: reading under 2 s.
# With --empty N1 N2 ... it times instead PDFs of N empty pages each, which shows whether the time
# grows with the pages or with their square.
# The window side: build with -DAUSWERTEN_BENCH=ON and run `gui_bench PDF` for the largest gap
# between two turns of the event loop while the PDF is opened.
#
# Figures (CPU time, user+system, of the batch tool and the PDF helper it starts; 2-core machine
# under heavy load from other builds, so wall times meant nothing):
#   500 pages, read in the tool's own process (the former loaded module):  1.03-1.25 s
#   500 pages, read in the helper process:                                  1.07-1.13 s
#   1,103 pages with a few empty ones: 2.75 s before, 1.9 s in the helper
#   empty pages, in the tool's own process: 50,000 pages 19.9 s (200,000: 366 s, as reported; quadratic:
#     the PDF library's word list copies the document's whole object table for every page)
#   empty pages, helper (in documents over 1000 pages, a page after an empty one is first asked
#     for its plain text): 50,000 pages 1.0 s, 200,000 pages 3.6 s, 260 MB peak
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
pages=${1:-500}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli auswerten-pdf >/dev/null
cli=$build/auswerten-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = "--empty" ]; then
  shift
  for n in "$@"; do
    python3 - "$n" "$work/leer.pdf" <<'PY'
import sys
n, pfad = int(sys.argv[1]), sys.argv[2]
objekte = [b"<< /Type /Catalog /Pages 2 0 R >>",
           b"<< /Type /Pages /Kids [" + b" ".join(b"%d 0 R" % (i + 3) for i in range(n)) + b"] /Count %d >>" % n]
objekte += [b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"] * n
pdf, stellen = bytearray(b"%PDF-1.4\n"), []
for i, o in enumerate(objekte):
    stellen.append(len(pdf))
    pdf += b"%d 0 obj\n" % (i + 1) + o + b"\nendobj\n"
xref = len(pdf)
pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objekte) + 1)
pdf += b"".join(b"%010d 00000 n \n" % s for s in stellen)
pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objekte) + 1, xref)
open(pfad, "wb").write(pdf)
PY
    # The tool ends with 1 ("enthält keinen Text") after reading every page.
    /usr/bin/time -f "%e %U %S %M" -o "$work/zeit.txt" "$cli" --out "$work/aus" "$work/leer.pdf" >/dev/null 2>&1 || true
    # The last line: time puts a line about the exit status before it.
    tail -n 1 "$work/zeit.txt" |
      awk -v n="$n" '{ printf "%d empty pages: %.2f s wall, %.2f s CPU, %d MB peak\n", n, $1, $2 + $3, $4 / 1024 }'

  done
  exit 0
fi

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
