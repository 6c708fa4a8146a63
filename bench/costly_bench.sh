#!/usr/bin/env bash
# Small inputs that cost much: wall time, CPU time and peak memory of the batch tool on
#   - one long line (bench/printouts.sh long: every kind of token, escapes, umlauts) of 20 MB and
#     of 200 MB, in text alone and in all three formats; target: peak under 150 MiB for 20 MB in
#     all three formats, a small multiple of the line;
#   - N nested WENN without ENDEWENN (bench/printouts.sh unclosed): 100,000 in all three formats,
#     1,000,000 in text (4.3 GB written; skipped with NESTING=short);
#   - PDFs that draw one form of ten words many thousand times on one page (20,000 and 40,000
#     times, 50 and 100 kB), and the first of them with its helper stopped by SIGSTOP after a
#     second; target: exit 1 with "die PDF-Datei ist zu aufwendig zu lesen" within 60 s.
#   bench/costly_bench.sh [OTHER_CLI]   also measures another build (the 20 MB line and the PDFs,
#                                       cut at 150 s) for comparison
# Needs GNU time (/usr/bin/time) and python3.
#
# Figures (15-core machine shared with other builds; this build, and the one before in brackets):
#   20 MB line, txt,html,rtf:   0.48 s, 135 MiB   (1.70 s, 495 MiB; a line of WENN tokens: 0.76 s,
#                                                  128 MiB against 3.0 s, 676 MiB)
#   20 MB line, txt:            0.08 s, 123 MiB   (0.07 s, 123 MiB)
#   200 MB line, txt,html,rtf:  7.0 s, 994 MiB    (not run: 8.4 GB)
#   200 MB line, txt:           0.68 s, 982 MiB   (the formatting run holds the line about 5 times)
#   100,000 nested WENN, txt,html,rtf: 1.04 s, 73 MiB, 1,314 MB written
#   1,000,000 nested WENN, txt: 2.99 s, 142 MiB, 4,315 MB written
#   form drawn 20,000 times (51 kB):  11.0 s CPU, exit 1, "zu aufwendig"  (28.5 s, exit 0)
#   form drawn 40,000 times (101 kB): 11.0 s CPU, exit 1, "zu aufwendig"  (cut after 150 s)
#   form20k.pdf, helper stopped:      30.0 s, exit 1, "zu aufwendig"     (still waiting after 150 s)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli auswerten-pdf >/dev/null
tools=("$build/auswerten-cli")
[ $# -gt 0 ] && tools+=("$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One page that draws the form /Fm1 N times, each a little elsewhere.
form_pdf() {
  python3 - "$1" "$2" <<'PY'
import sys, zlib
draws, out = int(sys.argv[1]), sys.argv[2]
form = b"BT /F1 8 Tf 10 10 Td\n" + b"".join(b"(Wort%d) Tj 0 -9 Td\n" % i for i in range(10)) + b"ET\n"
page = b"".join(b"q 1 0 0 1 %d %d cm /Fm1 Do Q\n" % (i % 500, i // 500 % 700) for i in range(draws))
def stream(data, extra=b""):
    z = zlib.compress(data, 9)
    return b"<< /Length %d /Filter /FlateDecode %s>>\nstream\n" % (len(z), extra) + z + b"\nendstream"
objs = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [6 0 R] /Count 1 >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
        stream(form, b"/Type /XObject /Subtype /Form /BBox [0 0 600 800] /Resources << /Font << /F1 3 0 R >> >> "),
        stream(page),
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Fm1 4 0 R >> >> "
        b"/Contents 5 0 R >>"]
pdf, pos = bytearray(b"%PDF-1.4\n"), []
for i, o in enumerate(objs):
    pos.append(len(pdf))
    pdf += b"%d 0 obj\n" % (i + 1) + o + b"\nendobj\n"
x = len(pdf)
pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1) + b"".join(b"%010d 00000 n \n" % p for p in pos)
pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, x)
open(out, "wb").write(pdf)
PY
}

mib() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }

# "wall s, CPU s, peak MiB, exit code" of one run (the tool's and its helper's CPU time)
measure() {
  rm -rf "$work/aus"
  local rc=0
  /usr/bin/time -f "%e %U %S %M" -o "$work/zeit" "$@" >/dev/null 2>"$work/fehler" || rc=$?
  tail -n 1 "$work/zeit" | awk -v rc="$rc" '{ printf "%.2f s, %.2f s CPU, %.0f MiB, exit %d", $1, $2 + $3, $4 / 1024, rc }'
  if [ -s "$work/fehler" ]; then printf '; %s' "$(grep -v '^Command' "$work/fehler" | tail -n 1)"; fi
  echo
}

bench/printouts.sh long 20000000 >"$work/long20.txt"
bench/printouts.sh long 200000000 >"$work/long200.txt"
bench/printouts.sh unclosed 100000 >"$work/unclosed100k.txt"
[ "${NESTING:-}" = short ] || bench/printouts.sh unclosed 1000000 >"$work/unclosed1m.txt"
form_pdf 20000 "$work/form20k.pdf"
form_pdf 40000 "$work/form40k.pdf"
echo "PDFs: form drawn 20,000 times $(($(stat -c %s "$work/form20k.pdf") / 1000)) kB," \
  "40,000 times $(($(stat -c %s "$work/form40k.pdf") / 1000)) kB"

for cli in "${tools[@]}"; do
  echo "== $cli"
  other=$([ "$cli" = "${tools[0]}" ] && echo no || echo yes)
  limit=()
  [ "$other" = yes ] && limit=(timeout 150)
  echo "20 MB line, txt,html,rtf: $(measure "$cli" --out "$work/aus" --format txt,html,rtf "$work/long20.txt")"
  echo "20 MB line, txt: $(measure "$cli" --out "$work/aus" "$work/long20.txt")"
  if [ "$other" = no ]; then
    echo "200 MB line, txt,html,rtf: $(measure "$cli" --out "$work/aus" --format txt,html,rtf "$work/long200.txt")"
    echo "200 MB line, txt: $(measure "$cli" --out "$work/aus" "$work/long200.txt")"
    echo "100,000 nested WENN, txt,html,rtf: $(measure "$cli" --out "$work/aus" --format txt,html,rtf \
      "$work/unclosed100k.txt"), $(($(du -sb "$work/aus" | cut -f1) / 1000000)) MB written"
    if [ -f "$work/unclosed1m.txt" ]; then
      echo "1,000,000 nested WENN, txt: $(measure "$cli" --out "$work/aus" "$work/unclosed1m.txt")," \
        "$(($(du -sb "$work/aus" | cut -f1) / 1000000)) MB written"
    fi
  fi
  rm -rf "$work/aus"
  for pdf in form20k form40k; do
    echo "$pdf.pdf: $(measure "${limit[@]}" "$cli" --out "$work/aus" "$work/$pdf.pdf")"
  done
  # The helper stopped a second after it started; the tool must still end.
  start=$(date +%s.%N)
  ${limit[@]+"${limit[@]}"} "$cli" --out "$work/aus" "$work/form20k.pdf" >/dev/null 2>"$work/fehler" &
  tool=$!
  sleep 1
  running=$(pgrep -P "$tool" -x auswerten-cli || echo "$tool")
  helper=$(pgrep -P "$running" -x auswerten-pdf || true)
  [ -n "$helper" ] && kill -STOP "$helper"
  rc=0
  wait "$tool" || rc=$?
  echo "form20k.pdf, helper stopped: $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s," \
    "exit $rc; $(tail -n 1 "$work/fehler")"
done
